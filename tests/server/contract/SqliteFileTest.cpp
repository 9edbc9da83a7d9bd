#include "StoreContract.h"
#include "TempDir.h"
#include "storage/StorageError.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvane::server::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::unique_ptr<ScoreStore> OpenTool(const std::string& location) {
    StoreSettings settings;
    settings.connections = 1;
    settings.sqliteDirect = true;
    return OpenStore(location, settings);
}

// Waits up to `patience` for `seen` to hold.
template <class Check> bool Eventually(Check seen, std::chrono::milliseconds patience = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!seen()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::int64_t WinsOf(ScoreStore& store, const std::string& name) {
    for (const auto& row : store.TopByWins(100'000))
        if (row.name == name) return row.value;
    return 0;
}

// The SQLite log's header counts the times the log started again from its beginning.
std::uint32_t LogRestarts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[16] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return (std::uint32_t{header[12]} << 24) | (std::uint32_t{header[13]} << 16) | (std::uint32_t{header[14]} << 8) |
           header[15];
}

void PostPlayers(ScoreStore& store, const std::string& stem, int from, int count) {
    for (int i = from; i < from + count; ++i)
        store.Post(Player(fmt::format("{}-{}", stem, i), fmt::format("{}{}", stem, i), i, "US", 1));
}

// The server answers from memory; the file takes the posts in within a second or so, and its own log
// is copied back and written again from its beginning rather than growing with every round.
TEST(SqliteFile, TakesThePostsInSoonAndKeepsItsLogShort) {
    TempDir dir("tolvane-sqlite-file");
    const auto location = "sqlite:" + dir.File("scores.db");
    const auto sqliteLog = dir.File("scores.db-wal");
    auto store = OpenStore(location, 2);
    const auto tool = OpenTool(location);

    PostPlayers(*store, "a", 0, 3000);
    ASSERT_TRUE(Eventually([&] { return tool->TopByScore(1'000'000).size() == 3000; }))
        << "the file never took the posts in";
    const auto restarts = LogRestarts(sqliteLog);
    PostPlayers(*store, "b", 0, 3000);
    ASSERT_TRUE(Eventually([&] { return tool->TopByScore(1'000'000).size() == 6000; }));
    std::this_thread::sleep_for(1500ms); // one more round, with nothing new
    PostPlayers(*store, "c", 0, 3000);
    ASSERT_TRUE(Eventually([&] { return tool->TopByScore(1'000'000).size() == 9000; }));
    EXPECT_GT(LogRestarts(sqliteLog), restarts)
        << "the later rounds were appended to the first instead of overwriting it";
    EXPECT_EQ(WinsOf(*tool, "c2999"), 1);
}

// A second server on the same file would post into a board the first never sees: it is refused. A tool
// writing the file straight through is not, and the server reads its rows within a moment.
TEST(SqliteFile, OneServerAFileAndToolsBesideIt) {
    TempDir dir("tolvane-sqlite-file");
    const auto location = "sqlite:" + dir.File("scores.db");
    auto server = OpenStore(location, 2);
    server->Post(Player("kept", "Kept", 50, "VN", 1));
    EXPECT_THROW(OpenStore(location, 2), StorageError);

    {
        const auto tool = OpenTool(location);
        PlayerPost loaded = Player("seeded", "Seeded", 900, "VN");
        loaded.win = 7;
        tool->LoadPlayers(std::vector<PlayerPost>{loaded});
    }
    ASSERT_TRUE(Eventually([&] { return !server->TopByScore(1).empty() && server->TopByScore(1)[0].name == "Seeded"; }))
        << "the server never read the tool's rows";
    EXPECT_EQ(Names(server->TopByCountry("VN", 10)), (std::vector<std::string>{"Seeded", "Kept"}));
    server->Post(Player("kept", "Kept", 10, "VN", 1));
    EXPECT_EQ(WinsOf(*server, "Kept"), 2) << "posts before and after the reading both count";
    EXPECT_EQ(WinsOf(*server, "Seeded"), 7);
    server.reset();
    EXPECT_NO_THROW(OpenStore(location, 2)) << "the log is free once its server has closed";
}

// A server killed at any moment loses no answered post and counts none twice. The child posts, keeps a
// copy of its post log, waits for the file to take those posts in (which drops their log), posts more
// and dies without closing. The copy is put back, as if it had died between the file's commit and the
// drop: the reopened store must skip what the file holds and take up the rest.
TEST(SqliteFile, AServerKilledAtAnyMomentLosesNothingAndCountsNothingTwice) {
    TempDir dir("tolvane-sqlite-file");
    const auto file = dir.File("scores.db");
    const auto location = "sqlite:" + file;
    const auto kept = dir.Path() / "kept";
    fs::create_directory(kept);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = OpenStore(location, 2);
        PostPlayers(*store, "early", 0, 200);
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().starts_with("scores.db-posts."))
                fs::copy_file(entry.path(), kept / entry.path().filename());
        }
        const auto tool = OpenTool(location);
        const bool folded = Eventually([&] { return tool->TopByScore(1'000'000).size() == 200; });
        std::this_thread::sleep_for(300ms); // the drop follows the commit
        PostPlayers(*store, "late", 0, 200);
        store->Post(Player("early-0", "early0", 5, "US", 1));
        _exit(folded ? 0 : 3); // no destructor runs: the late posts are only in the post log
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the file never took the early posts in";
    for (const auto& entry : fs::directory_iterator(kept)) {
        if (!fs::exists(dir.Path() / entry.path().filename()))
            fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
    }

    auto store = OpenStore(location, 2);
    const auto wins = store->TopByWins(100'000);
    EXPECT_EQ(wins.size(), 400u);
    EXPECT_EQ(WinsOf(*store, "early0"), 2) << "one early post and one late post";
    EXPECT_EQ(WinsOf(*store, "early1"), 1);
    EXPECT_EQ(WinsOf(*store, "late199"), 1);
    // And the file holds them all once it has taken the log in again.
    store.reset();
    const auto tool = OpenTool(location);
    EXPECT_EQ(WinsOf(*tool, "early0"), 2);
    EXPECT_EQ(tool->TopByWins(100'000).size(), 400u);
}

} // namespace
} // namespace tolvane::server::testing
