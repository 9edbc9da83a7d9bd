#include "storage/board/MemoryBoard.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace tolvane::server {
namespace {

PlayerPost Post(std::string id, std::int64_t score, std::int64_t win = 0, std::int64_t lose = 0,
                std::int64_t fail = 0, std::string country = "US", std::string name = "") {
    PlayerPost post;
    if (name.empty()) name = fmt::format("N{}", id);
    post.idUser = std::move(id);
    post.name = std::move(name);
    post.avatar.assign("Null");
    post.country = std::move(country);
    post.score = score;
    post.win = win;
    post.lose = lose;
    post.fail = fail;
    return post;
}

BoardPlayer Player(std::string id, std::string country, std::int64_t score, std::int64_t reached,
                   std::int64_t wins = 0) {
    BoardPlayer player;
    player.name = fmt::format("N{}", id);
    player.idUser = std::move(id);
    player.avatar.assign("Null");
    player.country = std::move(country);
    player.score = score;
    player.reached = reached;
    player.wins = wins;
    return player;
}

std::vector<std::string> Names(const std::vector<ListRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.name);
    return names;
}

TEST(MemoryBoard, APostKeepsTheBestTakesTheProfileAndAddsTheCounters) {
    MemoryBoard board;
    EXPECT_TRUE(board.Apply(Post("a", 500, 1, 2, 3), 10));
    EXPECT_EQ(board.Find("a"), (BoardPlayer{"a", "Na", "Null", "US", 500, 10, 1, 2, 3}));

    // A lower score keeps the best and when it was reached; the profile follows the post.
    auto lower = Post("a", 400, 1, 0, 1, "VN", "Ann");
    lower.avatar.assign("https://example.com/a.png");
    EXPECT_TRUE(board.Apply(lower, 20));
    EXPECT_EQ(board.Find("a"), (BoardPlayer{"a", "Ann", "https://example.com/a.png", "VN", 500, 10, 2, 2, 4}));

    // A raise takes the post's stamp.
    EXPECT_TRUE(board.Apply(Post("a", 600, 0, 0, 0, "VN", "Ann2"), 30));
    EXPECT_EQ(board.Find("a")->score, 600);
    EXPECT_EQ(board.Find("a")->reached, 30);
    EXPECT_EQ(board.Size(), 1u);
    EXPECT_FALSE(board.Find("b").has_value());
}

TEST(MemoryBoard, APostThatChangesNothingIsRefusedAndLeavesThePlayerAlone) {
    struct Case {
        const char* what;
        PlayerPost post;
        bool changes;
    };
    const auto renamed = [] {
        auto post = Post("a", 100);
        post.avatar.assign("https://example.com/b.png");
        return post;
    };
    const Case cases[] = {
        {"a lower score", Post("a", 99), false},
        {"the same score", Post("a", 100), false},
        {"a higher score", Post("a", 101), true},
        {"a win", Post("a", 0, 1), true},
        {"a loss", Post("a", 0, 0, 1), true},
        {"a fail", Post("a", 0, 0, 0, 1), true},
        {"another country", Post("a", 0, 0, 0, 0, "DE"), true},
        {"another name", Post("a", 0, 0, 0, 0, "US", "Other"), true},
        {"another avatar", renamed(), true},
        {"an unknown id", Post("b", 0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryBoard board;
        board.Apply(Post("a", 100), 1);
        const auto before = board.Find("a");
        EXPECT_EQ(board.Unchanged(c.post), !c.changes);
        EXPECT_EQ(board.Apply(c.post, 2), c.changes);
        if (!c.changes) {
            EXPECT_EQ(board.Find("a"), before);
        }
    }
}

TEST(MemoryBoard, ListsFollowCountryMovesWinsAndRenames) {
    MemoryBoard board;
    board.Apply(Post("a", 300, 0, 0, 0, "US"), 1);
    board.Apply(Post("b", 200, 0, 0, 0, "US"), 2);
    board.Apply(Post("c", 100, 0, 0, 0, "DE"), 3);
    EXPECT_TRUE(board.TopByWins(10).empty());

    // "a" moves to DE with a lower score: it leaves the US list, enters DE's, and keeps its best.
    board.Apply(Post("a", 50, 0, 0, 0, "DE"), 4);
    EXPECT_EQ(Names(board.TopByCountry("US", 10)), (std::vector<std::string>{"Nb"}));
    EXPECT_EQ(board.TopByCountry("DE", 10), (std::vector<ListRow>{{"Na", "Null", 300}, {"Nc", "Null", 100}}));
    EXPECT_TRUE(board.TopByCountry("FR", 10).empty());

    // A first win enters the wins list, valued by the wins; equal wins rank by score.
    board.Apply(Post("c", 0, 1, 0, 0, "DE"), 5);
    board.Apply(Post("b", 0, 1, 0, 0, "US"), 6);
    EXPECT_EQ(board.TopByWins(10), (std::vector<ListRow>{{"Nb", "Null", 1}, {"Nc", "Null", 1}}));
    board.Apply(Post("c", 0, 2, 0, 0, "DE"), 7);
    EXPECT_EQ(board.TopByWins(10), (std::vector<ListRow>{{"Nc", "Null", 3}, {"Nb", "Null", 1}}));

    // A new name shows in every list it is on at once.
    board.Apply(Post("c", 0, 0, 0, 0, "DE", "Cleo"), 8);
    EXPECT_EQ(board.TopByScore(10)[2].name, "Cleo");
    EXPECT_EQ(board.TopByCountry("DE", 10)[1].name, "Cleo");
    EXPECT_EQ(board.TopByWins(10)[0].name, "Cleo");
}

TEST(MemoryBoard, LimitsCutTheLists) {
    MemoryBoard board;
    for (int i = 0; i < 5; ++i) board.Apply(Post(fmt::format("p{}", i), 100 - i, 1), i + 1);
    for (const int limit : {-5, 0, 1, 3, 5, 6, 1000}) {
        SCOPED_TRACE(limit);
        const auto expected = static_cast<std::size_t>(std::clamp(limit, 0, 5));
        EXPECT_EQ(board.TopByScore(limit).size(), expected);
        EXPECT_EQ(board.TopByCountry("US", limit).size(), expected);
        EXPECT_EQ(board.TopByWins(limit).size(), expected);
    }
    EXPECT_EQ(board.TopByScore(2), (std::vector<ListRow>{{"Np0", "Null", 100}, {"Np1", "Null", 99}}));
}

TEST(MemoryBoard, PutReplacesAPlayerEverywhereAndClearEmptiesTheBoard) {
    MemoryBoard board;
    board.Put(Player("a", "US", 500, 1, 4));
    board.Put(Player("b", "US", 400, 2, 1));
    EXPECT_EQ(Names(board.TopByWins(10)), (std::vector<std::string>{"Na", "Nb"}));

    // Replacing "a": another country, a lower best, no wins; counters are as given, not added.
    auto replaced = Player("a", "DE", 100, 9);
    replaced.loses = 7;
    board.Put(replaced);
    EXPECT_EQ(board.Find("a"), replaced);
    EXPECT_EQ(board.Size(), 2u);
    EXPECT_EQ(Names(board.TopByScore(10)), (std::vector<std::string>{"Nb", "Na"}));
    EXPECT_EQ(Names(board.TopByCountry("US", 10)), (std::vector<std::string>{"Nb"}));
    EXPECT_EQ(Names(board.TopByCountry("DE", 10)), (std::vector<std::string>{"Na"}));
    EXPECT_EQ(Names(board.TopByWins(10)), (std::vector<std::string>{"Nb"}));

    board.Clear();
    EXPECT_EQ(board.Size(), 0u);
    EXPECT_FALSE(board.Find("b").has_value());
    EXPECT_TRUE(board.TopByScore(10).empty());
    EXPECT_TRUE(board.TopByCountry("US", 10).empty());
    EXPECT_TRUE(board.TopByWins(10).empty());
    EXPECT_TRUE(board.Apply(Post("b", 1), 10));
    EXPECT_EQ(Names(board.TopByScore(10)), (std::vector<std::string>{"Nb"}));
}

// Loaded in rank order, 3 000 players fill the country list's tree densely on the side loaded first and
// loosely on the other; moving the 1 000 of the loose side to another country empties it, and its nodes
// merge and take entries from their neighbours at every level. Loading best first and moving the best
// away drains the tree's left side; loading worst first and moving the worst away, its right side.
TEST(MemoryBoard, ListsStayInOrderAsOneEndLeavesForAnotherCountry) {
    constexpr int kPlayers = 3000;
    constexpr int kMoved = 1000;
    const auto id = [](int rank) { return fmt::format("p{:04}", rank); };
    const auto row = [&](int rank, const char* country) { return Player(id(rank), country, kPlayers - rank, rank); };
    const auto expected = [](int from, int to) {
        std::vector<ListRow> rows;
        for (int rank = from; rank < to; ++rank) {
            rows.push_back(ListRow{fmt::format("Np{:04}", rank), "Null", kPlayers - rank});
        }
        return rows;
    };
    for (const bool bestFirst : {true, false}) {
        SCOPED_TRACE(bestFirst ? "best first" : "worst first");
        MemoryBoard board;
        for (int i = 0; i < kPlayers; ++i) board.Put(row(bestFirst ? i : kPlayers - 1 - i, "US"));
        const int movedFrom = bestFirst ? 0 : kPlayers - kMoved;
        for (int rank = movedFrom; rank < movedFrom + kMoved; ++rank) board.Put(row(rank, "DE"));

        EXPECT_EQ(board.TopByCountry("DE", kPlayers), expected(movedFrom, movedFrom + kMoved));
        EXPECT_EQ(board.TopByCountry("US", kPlayers),
                  bestFirst ? expected(kMoved, kPlayers) : expected(0, kPlayers - kMoved));
        EXPECT_EQ(board.TopByScore(kPlayers), expected(0, kPlayers));
    }
}

// Every post and Put on a plain map of players, each list sorted in full, compared with the board.
// Few distinct scores, wins and stamps make ties common, and enough players make the trees deep.
TEST(MemoryBoard, ListsMatchASortOfEveryPlayerThroughRandomPostsAndPuts) {
    std::mt19937 random(7);
    const std::vector<std::string> countries = {"US", "DE", "VN", "Null"};
    const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };

    MemoryBoard board;
    std::map<std::string, BoardPlayer> model;
    std::int64_t stamp = 0;
    const auto check = [&] {
        std::vector<BoardPlayer> all;
        for (const auto& [id, player] : model) all.push_back(player);
        const auto byScore = [](const BoardPlayer& a, const BoardPlayer& b) {
            return std::tuple(-a.score, a.reached, a.idUser) < std::tuple(-b.score, b.reached, b.idUser);
        };
        const auto rows = [](const std::vector<BoardPlayer>& players, bool wins) {
            std::vector<ListRow> out;
            for (const auto& p : players) out.push_back(ListRow{p.name, p.avatar, wins ? p.wins : p.score});
            return out;
        };
        std::sort(all.begin(), all.end(), byScore);
        const int everyone = static_cast<int>(all.size()) + 1;
        ASSERT_EQ(board.TopByScore(everyone), rows(all, false));
        for (const auto& country : countries) {
            std::vector<BoardPlayer> among;
            std::copy_if(all.begin(), all.end(), std::back_inserter(among),
                         [&](const BoardPlayer& p) { return p.country == country; });
            ASSERT_EQ(board.TopByCountry(country, everyone), rows(among, false)) << country;
        }
        std::vector<BoardPlayer> winners;
        std::copy_if(all.begin(), all.end(), std::back_inserter(winners),
                     [](const BoardPlayer& p) { return p.wins > 0; });
        std::stable_sort(winners.begin(), winners.end(),
                         [](const BoardPlayer& a, const BoardPlayer& b) { return a.wins > b.wins; });
        ASSERT_EQ(board.TopByWins(everyone), rows(winners, true));
        ASSERT_EQ(board.Size(), model.size());
    };

    for (int step = 1; step <= 20000; ++step) {
        const std::string id = fmt::format("p{:05}", pick(10000));
        const std::string country = countries[static_cast<std::size_t>(pick(4))];
        // The id in the name makes each row tell who it is, so that two players swapped show.
        const std::string name = fmt::format("{}-{}", id, pick(3));
        if (pick(10) == 0) {
            // Loaded rows may share a stamp: the id decides.
            BoardPlayer row{id, name, "Null", country, pick(20), pick(5), pick(3) == 0 ? 0 : pick(4), pick(3),
                            pick(3)};
            board.Put(row);
            model[id] = row;
        } else {
            const auto post = Post(id, pick(20), pick(3) == 0 ? 1 : 0, pick(4) == 0 ? 1 : 0, 0, country, name);
            ++stamp;
            const auto found = model.find(id);
            bool changes = found == model.end();
            if (changes) {
                model[id] = BoardPlayer{id, name, "Null", country, post.score, stamp, post.win, post.lose, 0};
            } else {
                auto& p = found->second;
                changes = post.score > p.score || p.name != name || p.country != country || post.win != 0 ||
                          post.lose != 0;
                if (post.score > p.score) {
                    p.score = post.score;
                    p.reached = stamp;
                }
                p.name = name;
                p.country = country;
                p.wins += post.win;
                p.loses += post.lose;
            }
            ASSERT_EQ(board.Unchanged(post), !changes) << "step " << step;
            ASSERT_EQ(board.Apply(post, stamp), changes) << "step " << step;
        }
        if (step % 5000 == 0) check();
    }
    // Emptying lists shrinks their trees: everyone moves to one country, most lose their wins.
    for (auto& [id, player] : model) {
        player.country = "US";
        if (player.idUser.back() != '7') player.wins = 0;
        board.Put(player);
    }
    check();
    for (const auto& [id, player] : model) ASSERT_EQ(board.Find(id), player);
}

} // namespace
} // namespace tolvane::server
