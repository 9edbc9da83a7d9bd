#include "StoreContract.h"
#include "TempPostgres.h"
#include "storage/OpenStore.h"
#include "storage/postgres/PgHandle.h"

#include <atomic>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace tolvane::server::testing {
namespace {

// Two stores on one database, each keeping its own lists, as two server processes do.
class SharedLists : public ::testing::Test {
protected:
    SharedLists() : db_(TempPostgres::Shared().FreshDatabase()), a_(OpenStore(db_, 4)), b_(OpenStore(db_, 4)) {}

    // The versions of the four lists B keeps: world, US, VN and wins.
    std::vector<std::int64_t> Versions() {
        std::vector<std::int64_t> versions;
        for (const auto& [kind, country] : {std::pair{"0", ""}, {"1", "US"}, {"1", "VN"}, {"2", ""}})
            versions.push_back(probe_.Run("list_version", {kind, country}).Int(0, 0));
        return versions;
    }

    // The four lists as B answers them, from memory where it keeps them.
    std::vector<std::vector<ListRow>> ListsOfB() {
        return {b_->TopByScore(30), b_->TopByCountry("US", 30), b_->TopByCountry("VN", 30), b_->TopByWins(30)};
    }
    // The same lists read past the kept depth, which always asks the database.
    std::vector<std::vector<ListRow>> ListsNow() {
        const auto first30 = [](std::vector<ListRow> rows) {
            rows.resize(std::min<std::size_t>(rows.size(), 30));
            return rows;
        };
        return {first30(b_->TopByScore(101)), first30(b_->TopByCountry("US", 101)),
                first30(b_->TopByCountry("VN", 101)), first30(b_->TopByWins(101))};
    }

    const std::string db_;
    std::unique_ptr<ScoreStore> a_;
    std::unique_ptr<ScoreStore> b_;
    PgConnection probe_{db_};
};

// 150 players: p<i> scores 1000 + 10 i with 1 + i wins, in the US below 120 and in VN from there. So the
// world and wins lists (100 deep) end at p50, the US list at p20 (p20 to p49 are on it alone), and the VN
// list is not full.
TEST_F(SharedLists, APostThroughOneStoreThatEntersAListTheOtherKeepsIsListedThereAtOnce) {
    probe_.Prepare("list_version",
                   "SELECT GREATEST((SELECT version FROM list_versions WHERE kind = -1), COALESCE((SELECT version "
                   "FROM list_versions WHERE kind = $1::smallint AND country = $2), 0))",
                   2);
    std::vector<PlayerPost> players;
    for (int i = 0; i < 150; ++i)
        players.push_back(Player(fmt::format("p{}", i), fmt::format("P{}", i), 1000 + 10 * i, i < 120 ? "US" : "VN", 1 + i));
    a_->LoadPlayers(players);

    struct Case {
        const char* what;
        PlayerPost post;
        std::vector<bool> moves; // world, US, VN, wins: the lists it may enter, whose versions move
    };
    const auto withLoss = [](PlayerPost post) {
        post.lose = 1;
        return post;
    };
    const Case cases[] = {
        {"a loss below every list", withLoss(Player("p5", "P5", 0, "US")), {false, false, false, false}},
        {"a best below the last rows", Player("p6", "P6", 1190, "US"), {false, false, false, false}},
        {"wins reaching the wins list's last row with a lower best", Player("p15", "P15", 0, "US", 35),
         {false, false, false, false}},
        {"a best into the world list and the country's", Player("p10", "P10", 5000, "US"), {true, true, false, false}},
        {"a new name of a player on three lists", Player("p100", "Renamed", 0, "US"), {true, true, false, true}},
        {"a move out of the country whose list the player is on", Player("p30", "P30", 0, "FR"),
         {false, true, false, false}},
        {"wins past the wins list's last row", Player("p16", "P16", 0, "US", 36), {false, false, false, true}},
        {"a new player of a country whose list is not full", Player("new", "New", 1, "VN"),
         {false, false, true, false}},
    };
    for (const auto& c : cases) {
        const auto before = ListsOfB();
        ASSERT_EQ(ListsOfB(), before) << "kept";
        const auto versions = Versions();
        a_->Post(c.post);
        const auto after = Versions();
        std::vector<bool> moved;
        for (std::size_t i = 0; i < after.size(); ++i)
            moved.push_back(after[i] != versions[i]);
        EXPECT_EQ(moved, c.moves) << c.what;
        EXPECT_EQ(ListsOfB(), ListsNow()) << c.what;
    }
    const auto us = b_->TopByCountry("US", 100);
    EXPECT_TRUE(std::none_of(us.begin(), us.end(), [](const ListRow& row) { return row.name == "P30"; }));

    b_->TopByScore(30);
    const auto versions = Versions();
    a_->LoadPlayers(std::vector<PlayerPost>{Player("p149", "P149", 1, "VN", 1)});
    const auto after = Versions();
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_GT(after[i], versions[i]) << "a load may lower any row of any list";
    EXPECT_EQ(ListsOfB(), ListsNow());
}

// While both stores post to other players and fetch lists, a post answered by one is in the other's
// next list, every time.
TEST_F(SharedLists, NeitherStoreLagsTheOthersCommittedPosts) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> others;
    for (int t = 0; t < 4; ++t) {
        others.emplace_back([&, t] {
            auto& store = t % 2 ? *a_ : *b_;
            for (int i = 0; !stop; ++i) {
                auto post = Player(fmt::format("o{}-{}", t, i % 40), "Other", i % 500, i % 2 ? "US" : "VN", i % 2);
                store.Post(post);
                store.TopByCountry(i % 2 ? "US" : "VN", 30);
            }
        });
    }
    for (int k = 1; k <= 80; ++k) {
        auto& poster = k % 2 ? *a_ : *b_;
        auto& lister = k % 2 ? *b_ : *a_;
        const std::string country = k % 3 == 0 ? "VN" : "US";
        lister.TopByScore(30);
        lister.TopByCountry(country, 30);
        lister.TopByWins(30);
        poster.Post(Player("lead", fmt::format("Lead{}", k), 10'000 + k, country, 100));
        const auto world = lister.TopByScore(30);
        const auto own = lister.TopByCountry(country, 30);
        const auto wins = lister.TopByWins(30);
        ASSERT_FALSE(world.empty() || own.empty() || wins.empty()) << k;
        EXPECT_EQ(world.front(), (ListRow{fmt::format("Lead{}", k), "Null", 10'000 + k})) << k;
        EXPECT_EQ(own.front().value, 10'000 + k) << k;
        EXPECT_EQ(wins.front(), (ListRow{fmt::format("Lead{}", k), "Null", 100 * k})) << k;
    }
    stop = true;
    for (auto& thread : others)
        thread.join();
}

} // namespace
} // namespace tolvane::server::testing
