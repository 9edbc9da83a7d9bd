/*
 * Checks how the command line reads the SQLite cache size: a number in range is kept, and a bad
 * one leaves no command.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace tolvane::server {
namespace {

TEST(StoreFlags, SqliteCacheTakesMebibytesWithinBounds) {
    const struct {
        std::string_view value;
        std::int64_t expected; // 0: refused
    } cases[] = {{"300", 300}, {"1", 1}, {"0", 0}, {"65537", 0}, {"big", 0}};
    for (const auto& c : cases) {
        const std::vector<std::string_view> args = {"--db", "sqlite:x.db", "--sqlite-cache-mb", c.value};
        const auto parsed = ParseCommandLine(args);
        // Zero can mark a refusal in the table because a given 0 is itself refused. A parsed
        // command holds 0 when the flag was absent, as the last check shows.
        if (c.expected == 0) {
            EXPECT_FALSE(parsed.command) << c.value;
        } else {
            ASSERT_TRUE(parsed.command) << c.value << ": " << parsed.error;
            EXPECT_EQ(parsed.command->sqliteCacheMiB, c.expected);
        }
    }
    const std::vector<std::string_view> plain = {"--db", "sqlite:x.db"};
    EXPECT_EQ(ParseCommandLine(plain).command->sqliteCacheMiB, 0) << "the store's default";
}

} // namespace
} // namespace tolvane::server
