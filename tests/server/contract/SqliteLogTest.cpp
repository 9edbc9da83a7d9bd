#include "StoreContract.h"
#include "TempDir.h"

#include <chrono>
#include <filesystem>

namespace tolvane::server::testing {
namespace {

// Under posts the SQLite log must be copied back into the file and written again from its beginning;
// a log that only grows slows every read and write and fills the disk.
TEST(SqliteLog, IsWrittenAgainFromItsBeginningOnceCopied) {
    TempDir dir("tolvane-sqlite-log");
    const auto file = dir.File("scores.db");
    const auto log = file + "-wal";
    auto store = OpenStore("sqlite:" + file, 2);
    const auto postPlayers = [&](int from) {
        for (int i = from; i < from + 1500; ++i)
            store->Post(Player(fmt::format("player-{}", i), fmt::format("P{}", i), i, "US", 1));
    };

    postPlayers(0);
    const auto firstRound = std::filesystem::file_size(log);
    ASSERT_GT(firstRound, 1'000'000u) << "each post is a commit of its own here, so the log holds many frames";
    // The copy comes within a second; once it has copied everything the log starts again.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    postPlayers(1500);
    EXPECT_LT(std::filesystem::file_size(log), firstRound * 3 / 2)
        << "the second round of posts was appended to the first instead of overwriting it";

    store.reset();
    store = OpenStore("sqlite:" + file, 2);
    EXPECT_EQ(Names(store->TopByScore(2)), (std::vector<std::string>{"P2999", "P2998"}))
        << "posts written after the log started again are kept";
    EXPECT_EQ(store->TopByWins(1).size(), 1u);
}

} // namespace
} // namespace tolvane::server::testing
