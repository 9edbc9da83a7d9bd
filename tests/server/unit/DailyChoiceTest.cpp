/*
 * Checks the rules of the daily pick over many record counts and days, and that day numbers change
 * at UTC midnight.
 */
#include "protocol/DailyChoice.h"

#include <gtest/gtest.h>
#include <set>

namespace tolvane::server {
namespace {

TEST(DailyChoice, EveryRecordOncePerCycleAndNeverTheSameTwoDaysRunning) {
    for (std::size_t count = 1; count <= 40; ++count) {
        for (const std::int64_t firstDay : {-100LL, 0LL, 19860LL}) {
            std::set<std::size_t> seen;
            // Any count days in a row must give each index once, also when the run does not begin
            // at a multiple of count: 7 records from day -100 need 7 different indexes by day -94.
            for (std::int64_t day = firstDay; day < firstDay + static_cast<std::int64_t>(count); ++day) {
                const auto index = DailyIndex(day, count);
                ASSERT_LT(index, count);
                seen.insert(index);
            }
            EXPECT_EQ(seen.size(), count) << count << " records from day " << firstDay;
        }
        // A single record has to repeat each day.
        if (count < 2) continue;
        for (std::int64_t day = -3; day < 3 * static_cast<std::int64_t>(count); ++day) {
            EXPECT_NE(DailyIndex(day, count), DailyIndex(day + 1, count)) << count << " records, day " << day;
        }
    }
}

TEST(DailyChoice, DaysTurnAtUtcMidnight) {
    using namespace std::chrono;
    const sys_seconds millennium{seconds{946684800}}; // 2000-01-01T00:00:00Z
    EXPECT_EQ(UtcDayNumber(millennium), 10957);
    // 946684800 / 86400 is exactly 10957, so one second less belongs to day 10956.
    EXPECT_EQ(UtcDayNumber(millennium - seconds{1}), 10956);
    EXPECT_EQ(UtcDayNumber(millennium + hours{23} + minutes{59}), 10957);
}

} // namespace
} // namespace tolvane::server
