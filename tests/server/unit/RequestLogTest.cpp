/*
 * Checks that a request summary becomes exactly one log line, with a UTC time and a shortened id.
 */
#include "http/RequestLog.h"

#include <gtest/gtest.h>

namespace tolvane::server {
namespace {

TEST(RequestLog, OneLineWithOnlyTheStartOfTheDeviceId) {
    const auto when = std::chrono::sys_seconds{std::chrono::seconds{946684800}};
    RequestSummary post{"POST", "/PostScoreTL.php", 200, 4, "a1b2c3d4e5f6a7b8", ""};
    EXPECT_EQ(FormatLogLine(post, when), "2000-01-01T00:00:00Z POST /PostScoreTL.php 200 4B id=a1b2c3\n");

    // Only the first six characters of the id remain, and the semicolon, newline and space among
    // them each show as a question mark. In the path the spaces stay and just CR and LF are
    // replaced.
    RequestSummary hostile{"POST", "/Get\r\nFAKE 200 line", 400, 7, "x;\ny z'", "bad score"};
    const auto line = FormatLogLine(hostile, when);
    EXPECT_EQ(line, "2000-01-01T00:00:00Z POST /Get??FAKE 200 line 400 7B id=x??y?z refused=\"bad score\"\n");
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "a request can never write a second line";
}

} // namespace
} // namespace tolvane::server
