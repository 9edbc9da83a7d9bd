#include "app/CommandLine.h"
#include "http/RequestTarget.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace tolvane::server {
namespace {

using namespace std::chrono_literals;

TEST(ServingOptions, ReadsTheConnectionFlags) {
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

TEST(RequestTarget, ThePathIsDecodedWithoutItsQuery) {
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
    EXPECT_EQ(ScriptAtPath("/games", "/games/GetScoreTL.php"), Script::worldList);
    EXPECT_EQ(ScriptAtPath("/games", "/gamesGetScoreTL.php"), std::nullopt);
    EXPECT_EQ(ScriptAtPath("", "GetScoreTL.php"), std::nullopt);
}

} // namespace
} // namespace tolvane::server
