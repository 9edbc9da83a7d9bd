/*
 * Checks how command-line flags become HTTP settings, how the default I/O thread count follows the
 * CPU cores the process may use, and how a request target becomes a path and then a script. Most
 * tests are plain calls compared with expected values. The core test is different: it narrows the
 * affinity of its own thread and has to put it back before it ends.
 */
#include "app/CommandLine.h"
#include "http/RequestTarget.h"
#include "http/ScoreHttpServer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <string_view>
#include <vector>

namespace tolvane::server {
namespace {

using namespace std::chrono_literals;

TEST(ServingOptions, ReadsTheConnectionFlags) {
    // Values are given both as a separate argument and after "=", and timeouts are in seconds with
    // fractions: "2.5" becomes 2500 ms and "0.25" becomes 250 ms.
    const std::vector<std::string_view> args = {
        "--db", "sqlite:x",         "--io-threads",   "3",   "--max-connections", "20000", "--header-timeout",
        "2.5",  "--body-timeout=4", "--idle-timeout", "0.25"};
    const auto parsed = ParseCommandLine(args);
    ASSERT_TRUE(parsed.command) << parsed.error;
    const auto& http = parsed.command->http;
    EXPECT_EQ(http.ioThreads, 3u);
    EXPECT_EQ(http.maxConnections, 20000u);
    EXPECT_EQ(http.headerTimeout, 2500ms);
    EXPECT_EQ(http.bodyTimeout, 4s);
    EXPECT_EQ(http.idleTimeout, 250ms);

    const std::vector<std::string_view> plain = {"--db", "sqlite:x"};
    const auto defaults = ParseCommandLine(plain);
    ASSERT_TRUE(defaults.command);
    EXPECT_EQ(defaults.command->http.ioThreads, 0u) << "one per core";
    EXPECT_GE(defaults.command->http.maxConnections, 1000u);
}

TEST(ServingOptions, RefusesBadConnectionFlags) {
    // The flag under test has to stand third, since the failure message prints args[2]. The last
    // case ends right after its flag, with no value at all.
    const std::vector<std::vector<std::string_view>> cases = {
        {"--db", "sqlite:x", "--io-threads", "0"},
        {"--db", "sqlite:x", "--max-connections", "0"},
        {"--db", "sqlite:x", "--max-connections", "lots"},
        {"--db", "sqlite:x", "--header-timeout", "0"},
        {"--db", "sqlite:x", "--body-timeout", "-1"},
        {"--db", "sqlite:x", "--idle-timeout", "7200"},
        {"--db", "sqlite:x", "--idle-timeout"},
    };
    for (const auto& args : cases) {
        EXPECT_FALSE(ParseCommandLine(args).command) << args[2];
    }
}

// A server started on fewer cores than the machine has (taskset, a container's cpuset) counts its
// default I/O threads from the cores it may use.
TEST(ServingOptions, DefaultIoThreadsFollowTheCoresThisProcessMayUse) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // Looks for the lowest core that is allowed rather than taking core 0, which a cpuset may
    // exclude; pinning to an excluded core would fail.
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // Counts taken while pinned are only stored, and compared after the old mask is back, so no
    // check can leave the test early with later tests confined to one core.
    const std::size_t onOne = IoThreadCount(HttpSettings{});
    HttpSettings given;
    given.ioThreads = 5;
    const std::size_t asGiven = IoThreadCount(given);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);

    EXPECT_EQ(onOne, 1u);
    EXPECT_EQ(asGiven, 5u);
    EXPECT_EQ(IoThreadCount(HttpSettings{}), static_cast<std::size_t>(CPU_COUNT(&all)));
}

TEST(RequestTarget, ThePathIsDecodedWithoutItsQuery) {
    // Each pair is a target and its expected path. In the third, %47 is the hexadecimal code of
    // "G".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/GetScoreTL.php", "/GetScoreTL.php"},
        {"/GetScoreTL.php?table=useTolvane", "/GetScoreTL.php"},
        {"/%47etScoreTL.php", "/GetScoreTL.php"},
        {"/a%2", "/a%2"}, // a cut escape stays as it came
        {"/a%zz", "/a%zz"},
        {"/a+b", "/a+b"}, // "+" is a blank only in forms
    };
    for (const auto& [target, path] : cases) {
        EXPECT_EQ(PathOfTarget(target), path) << target;
    }
    // The prefix has to end at a slash: "/games" followed directly by "GetScoreTL.php" is no
    // match.
    EXPECT_EQ(ScriptAtPath("/games", "/games/GetScoreTL.php"), Script::worldList);
    EXPECT_EQ(ScriptAtPath("/games", "/gamesGetScoreTL.php"), std::nullopt);
    EXPECT_EQ(ScriptAtPath("", "GetScoreTL.php"), std::nullopt);
}

} // namespace
} // namespace tolvane::server
