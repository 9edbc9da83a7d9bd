#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tolvane::server {

// Days since 1970-01-01 in UTC: every player gets the same task on the same day.
std::int64_t UtcDayNumber(std::chrono::system_clock::time_point when);

// Which of `count` records a day brings. Over any `count` days in a row every record comes once, and
// two days in a row never bring the same one (with two records or more). Records that sit next to each
// other in the set are kept apart in time. `count` must be above zero.
std::size_t DailyIndex(std::int64_t day, std::size_t count);

} // namespace tolvane::server
