/*
 * Checks how argument lists become a command: the values read for serving, the defaults for what
 * is left out, the subcommands and the refusals. Each test goes through Parse and looks at the
 * result's command, which is empty after a refusal, or at its error text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace tolvane::server {
namespace {

// Taking a vector lets the tests write the arguments as a braced list.
ParsedCommandLine Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

TEST(CommandLine, ReadsTheServeOptions) {
    const auto parsed =
        Parse({"--listen", "0.0.0.0:9000", "--db", "sqlite:/data/s.db", "--threads", "12", "--prefix",
               "games/tolvane/", "--rate-limit=2.5", "--rate-burst", "7", "--quiet"});
    ASSERT_TRUE(parsed.command) << parsed.error;
    const auto& command = *parsed.command;
    EXPECT_EQ(command.kind, CommandKind::serve);
    EXPECT_EQ(command.db, "sqlite:/data/s.db");
    EXPECT_EQ(command.http.host, "0.0.0.0");
    EXPECT_EQ(command.http.port, 9000);
    EXPECT_EQ(command.http.threads, 12u);
    // No --db-connections was given: the number follows the 12 threads.
    EXPECT_EQ(command.dbConnections, 12u);
    // The prefix is brought to one form, with a slash in front and none at the end.
    EXPECT_EQ(command.http.prefix, "/games/tolvane");
    EXPECT_DOUBLE_EQ(command.http.ratePerSecond, 2.5);
    EXPECT_DOUBLE_EQ(command.http.rateBurst, 7);
    EXPECT_TRUE(command.quiet);
}

TEST(CommandLine, DefaultsSuitTheGamesOwnTraffic) {
    const auto parsed = Parse({"--db", "postgresql://scores@db/tolvane"});
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->http.host, "127.0.0.1");
    EXPECT_EQ(parsed.command->http.port, 8080);
    EXPECT_EQ(parsed.command->http.prefix, "");
    EXPECT_GE(parsed.command->http.threads, 16u);
    EXPECT_LE(parsed.command->dbConnections, 32u);
    EXPECT_GT(parsed.command->http.ratePerSecond, 0);
    // The brackets of an IPv6 address set it apart from the port and are not part of the host.
    EXPECT_EQ(Parse({"--db", "sqlite:x", "--listen", "[::1]:0"}).command->http.host, "::1");
    EXPECT_EQ(Parse({"--db", "sqlite:x", "--prefix", "/"}).command->http.prefix, "");
}

TEST(CommandLine, ReadsTheSubcommands) {
    const auto import = Parse({"import-tasks", "tasks.txt", "--db", "sqlite:s.db"});
    ASSERT_TRUE(import.command) << import.error;
    EXPECT_EQ(import.command->kind, CommandKind::importTasks);
    EXPECT_EQ(import.command->taskFile, "tasks.txt");
    // Options may stand before the subcommand as well as after it.
    const auto seed = Parse({"--db", "sqlite:s.db", "seed-players", "1000000", "--seed", "9"});
    ASSERT_TRUE(seed.command) << seed.error;
    EXPECT_EQ(seed.command->kind, CommandKind::seedPlayers);
    EXPECT_EQ(seed.command->playerCount, 1000000);
    EXPECT_EQ(seed.command->seed, 9u);
    EXPECT_EQ(Parse({"--help"}).command->kind, CommandKind::help);
}

// The cases cover a missing --db, a missing value, an address with no colon, a port above 65535,
// numbers out of range or not numbers at all, a prefix with a space, an unknown option and an
// unknown subcommand.
TEST(CommandLine, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"--listen", "127.0.0.1:8080"},
        {"--db"},
        {"--db", "sqlite:x", "--listen", "8080"},
        {"--db", "sqlite:x", "--listen", "host:70000"},
        {"--db", "sqlite:x", "--threads", "0"},
        {"--db", "sqlite:x", "--rate-limit", "-1"},
        {"--db", "sqlite:x", "--prefix", "/a b"},
        {"--db", "sqlite:x", "--colour"},
        {"--db", "sqlite:x", "import-tasks"},
        {"--db", "sqlite:x", "seed-players", "many"},
        {"--db", "sqlite:x", "launch"},
    };
    for (const auto& args : cases) {
        const auto parsed = Parse(args);
        // back() on an empty list is undefined, so the empty case gets a label of its own.
        EXPECT_FALSE(parsed.command) << (args.empty() ? "(nothing)" : args.back());
        EXPECT_FALSE(parsed.error.empty());
    }
}

} // namespace
} // namespace tolvane::server
