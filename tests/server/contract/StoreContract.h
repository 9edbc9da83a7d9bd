/*
 * Checks a score store from outside, through its public calls: posts go in, and the ranked lists
 * and task lists read back must match exact rows. The fixture opens an empty store before a test's
 * body and keeps its location, so a test can close the store and open the same data again. The
 * early tests run on one thread and fix the rules for merging, ordering and filtering. The later
 * ones bring in several threads or callbacks and compare with totals worked out from the loop
 * bounds, so a lost, doubled or late post shows as a wrong number.
 */
#pragma once

// The behaviour every storage backend must show. A program includes this header once and instantiates
// the suite for its backend:
//
//   struct MyBackend { static std::string FreshLocation(); };   // a --db value of an empty database
//
// A backend may also offer `static StoreSettings Settings()`, the settings its stores open with.
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, StoreContract, ::testing::Types<MyBackend>);

#include "storage/OpenStore.h"
#include "storage/ScoreStore.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fmt/format.h>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::server::testing {

inline PlayerPost Player(std::string id, std::string name, std::int64_t score, std::string country = "US",
                         std::int64_t win = 0) {
    PlayerPost post;
    post.idUser = std::move(id);
    post.name = std::move(name);
    post.avatar = "Null";
    post.country = std::move(country);
    post.score = score;
    post.win = win;
    return post;
}

inline std::vector<std::string> Names(const std::vector<ListRow>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.name);
    return names;
}

// Runs `threads` callers, each calling `step(thread, i)` `each` times; returns how many steps threw.
template <class Step> int CallFromThreads(int threads, int each, Step step) {
    std::atomic<int> failures{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < threads; ++t) {
        // The thread number is copied because the loop moves on while the thread runs. The rest is
        // captured by reference and stays alive until the joins below.
        callers.emplace_back([&, t] {
            for (int i = 0; i < each; ++i) {
                try {
                    step(t, i);
                } catch (const std::exception&) {
                    // An exception leaving a thread's function would end the whole program, so it
                    // is counted here instead. Only types derived from std::exception are caught.
                    ++failures;
                }
            }
        });
    }
    for (auto& caller : callers)
        caller.join();
    return failures;
}

template <class Backend> class StoreContract : public ::testing::Test {
protected:
    void SetUp() override {
        // Asked for anew before each test: the tests expect exact lists, so a location with rows
        // left by another test would break them.
        location_ = Backend::FreshLocation();
        store_ = Open();
    }

    ScoreStore& Store() { return *store_; }
    // Closes the old store before opening the new one, so that what the new one shows must come
    // from the stored data. References taken from Store() earlier are dangling afterwards.
    void Reopen() {
        store_.reset();
        store_ = Open();
    }

    std::unique_ptr<ScoreStore> Open() const {
        StoreSettings settings;
        // The check is made at compile time, so a backend without Settings() still compiles and
        // gets the defaults. The connection count is set afterwards and therefore overrides
        // whatever the backend chose.
        if constexpr (requires { Backend::Settings(); }) settings = Backend::Settings();
        settings.connections = 4;
        return OpenStore(location_, settings);
    }

    std::string location_;
    std::unique_ptr<ScoreStore> store_;
};

TYPED_TEST_SUITE_P(StoreContract);

TYPED_TEST_P(StoreContract, NewStoreIsEmpty) {
    auto& store = this->Store();
    EXPECT_TRUE(store.TopByScore(30).empty());
    EXPECT_TRUE(store.TopByCountry("US", 30).empty());
    EXPECT_TRUE(store.TopByWins(30).empty());
    EXPECT_TRUE(store.Tasks(TaskKind::mission).empty());
}

// The second post has a lower score, 300 against 500, but a new name, avatar and country: the
// score must stay 500 while the profile changes. The last post, with 700, raises the score and
// puts the avatar back to "Null", since a post carries the whole profile.
TYPED_TEST_P(StoreContract, KeepsTheBestScoreAndTheLatestProfile) {
    auto& store = this->Store();
    store.Post(Player("dev1", "First", 500, "US"));
    auto lower = Player("dev1", "Renamed", 300, "VN");
    lower.avatar = "https://pics.example/a.png";
    store.Post(lower);
    EXPECT_EQ(store.TopByScore(30), (std::vector<ListRow>{{"Renamed", "https://pics.example/a.png", 500}}));
    EXPECT_TRUE(store.TopByCountry("US", 30).empty()) << "the latest country counts";
    store.Post(Player("dev1", "Renamed", 700, "VN"));
    EXPECT_EQ(store.TopByCountry("VN", 30), (std::vector<ListRow>{{"Renamed", "Null", 700}}));
}

// Wins add up per id: a has 2 + 3 and c has 1 + 4. The tie is broken on the best score, 100 for a
// and 60 for c. Breaking it on the latest score would put c first, as a's last post scored only
// 10.
TYPED_TEST_P(StoreContract, AddsCountersAndRanksByWins) {
    auto& store = this->Store();
    store.Post(Player("a", "A", 100, "US", 2));
    store.Post(Player("b", "B", 900, "US", 0));
    store.Post(Player("c", "C", 50, "US", 1));
    store.Post(Player("a", "A", 10, "US", 3));
    store.Post(Player("c", "C", 60, "US", 4));
    // c: 5 wins, a: 5 wins but a higher score wins the tie; b never won and is not listed.
    EXPECT_EQ(store.TopByWins(30), (std::vector<ListRow>{{"A", "Null", 5}, {"C", "Null", 5}}));
}

// Ties go by when a player reached the score, not by id: Early has id m and Late has id a, so
// sorting ties by id would swap them.
TYPED_TEST_P(StoreContract, OrdersBestFirstWithStableTies) {
    auto& store = this->Store();
    store.Post(Player("m", "Early", 500));
    store.Post(Player("z", "Top", 900));
    store.Post(Player("a", "Late", 500));  // equals Early's score later: ranks after it
    store.Post(Player("m", "Early", 100)); // a lower post does not move Early back
    store.Post(Player("m", "Early", 500)); // nor does posting the same best again
    store.Post(Player("k", "Low", 10));
    const std::vector<std::string> expected = {"Top", "Early", "Late", "Low"};
    EXPECT_EQ(Names(store.TopByScore(30)), expected);
    EXPECT_EQ(Names(store.TopByScore(30)), expected) << "a second fetch gives the same order";
    EXPECT_EQ(Names(store.TopByScore(2)), (std::vector<std::string>{"Top", "Early"}));
    // Raising the score moves the player to the end of the new score's ties, not the front.
    store.Post(Player("k", "Low", 500));
    EXPECT_EQ(Names(store.TopByScore(30)), (std::vector<std::string>{"Top", "Early", "Late", "Low"}));
}

TYPED_TEST_P(StoreContract, FiltersByCountry) {
    auto& store = this->Store();
    store.Post(Player("1", "Us1", 10, "US"));
    store.Post(Player("2", "Vn1", 30, "VN"));
    store.Post(Player("3", "Us2", 20, "US"));
    store.Post(Player("4", "Nowhere", 40, "Null"));
    EXPECT_EQ(Names(store.TopByCountry("US", 30)), (std::vector<std::string>{"Us2", "Us1"}));
    EXPECT_EQ(Names(store.TopByCountry("Null", 30)), (std::vector<std::string>{"Nowhere"}));
    EXPECT_TRUE(store.TopByCountry("FR", 30).empty());
    EXPECT_EQ(Names(store.TopByCountry("US", 1)), (std::vector<std::string>{"Us2"}));
}

TYPED_TEST_P(StoreContract, StoresHostileTextAsPlainValues) {
    auto& store = this->Store();
    // Quotes, a comment mark and a statement end would each change the meaning of an SQL text they
    // were pasted into. The names read back must equal the input exactly, and the country must
    // still work as a filter.
    const std::string id = "1' OR '1'='1";
    const std::string name = "Robert'); DROP TABLE players; --";
    const std::string country = "US' --";
    store.Post(Player(id, name, 42, country));
    store.Post(Player("other", "Nguyễn Văn Ánh 日本", 41, "US"));
    EXPECT_EQ(Names(store.TopByScore(30)), (std::vector<std::string>{name, "Nguyễn Văn Ánh 日本"}));
    EXPECT_EQ(Names(store.TopByCountry(country, 30)), (std::vector<std::string>{name}));
    store.Post(Player(id, name, 1, country, 1));
    EXPECT_EQ(store.TopByWins(30), (std::vector<ListRow>{{name, "Null", 1}}))
        << "the quoted id is one player";
}

TYPED_TEST_P(StoreContract, LoadPlayersReplacesWholeRows) {
    auto& store = this->Store();
    store.Post(Player("p1", "Old", 900, "US", 7));
    std::vector<PlayerPost> players;
    for (int i = 0; i < 1000; ++i)
        players.push_back(Player(fmt::format("p{}", i), "Tab\there", i, "FR"));
    // Here p1 comes in with score 1 and no wins against a stored 900 and 7. Merging as Post does
    // would keep both old numbers; replacing drops them, so the wins list ends up empty.
    store.LoadPlayers(players);
    const auto top = store.TopByScore(3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].value, 999);
    EXPECT_EQ(top[0].name, "Tab\there") << "text goes through the bulk path unchanged";
    EXPECT_TRUE(store.TopByWins(30).empty()) << "p1's row was replaced, its wins with it";
    EXPECT_EQ(store.TopByCountry("FR", 1000).size(), 1000u);
}

TYPED_TEST_P(StoreContract, SeedsTasksOnlyOnceAndReplacesThemInOrder) {
    auto& store = this->Store();
    const std::vector<std::string> defaults = {"M1;a;0;1;0;100", "M2;a;1;1;0;100"};
    EXPECT_TRUE(store.SeedTasksIfEmpty(TaskKind::mission, defaults));
    EXPECT_FALSE(store.SeedTasksIfEmpty(TaskKind::mission, std::vector<std::string>{"other"}));
    EXPECT_EQ(store.Tasks(TaskKind::mission), defaults);
    EXPECT_TRUE(store.Tasks(TaskKind::challenge).empty()) << "the kinds are kept apart";

    const std::vector<std::string> replacement = {"Z;b;2;2;1;1", "A;b;3;3;1;1", "M;b;4;4;1;1"};
    store.ReplaceTasks(TaskKind::mission, replacement);
    EXPECT_EQ(store.Tasks(TaskKind::mission), replacement) << "stored order, not sorted";
}

TYPED_TEST_P(StoreContract, KeepsEverythingAcrossARestart) {
    this->Store().Post(Player("dev", "Kept", 1234, "JP", 2));
    this->Store().ReplaceTasks(TaskKind::challenge, std::vector<std::string>{"C;x;RUN;0;5,6"});
    this->Reopen();
    EXPECT_EQ(this->Store().TopByCountry("JP", 30), (std::vector<ListRow>{{"Kept", "Null", 1234}}));
    EXPECT_EQ(this->Store().Tasks(TaskKind::challenge), (std::vector<std::string>{"C;x;RUN;0;5,6"}));
}

// With 8 threads of 40 posts, the shared player must reach 320 wins. Its best score is 7 * 1000 +
// 39 = 7039, from the last thread's last post, whatever order the posts land in. The own players
// post no win, so the wins list holds the shared one alone; with it there are 9 players.
TYPED_TEST_P(StoreContract, ConcurrentPostsAreAllCounted) {
    auto& store = this->Store();
    constexpr int kThreads = 8;
    constexpr int kPostsEach = 40;
    const int failures = CallFromThreads(kThreads, kPostsEach, [&](int t, int i) {
        store.Post(Player("shared", "Shared", t * 1000 + i, "US", 1));
        store.Post(Player(fmt::format("own{}", t), "Own", i, "US"));
        if (i % 10 == 0) store.TopByScore(30);
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(store.TopByWins(30), (std::vector<ListRow>{{"Shared", "Null", kThreads * kPostsEach}}));
    EXPECT_EQ(store.TopByScore(1).front().value, (kThreads - 1) * 1000 + kPostsEach - 1);
    EXPECT_EQ(store.TopByScore(100).size(), static_cast<std::size_t>(kThreads + 1));
}

// Enough callers at once that posts share batches, the same id several times in one among them.
TYPED_TEST_P(StoreContract, ManyCallersAtOnceCountEveryPostOnceAndKeepTheBest) {
    auto& store = this->Store();
    constexpr int kThreads = 64;
    constexpr int kPostsEach = 10;
    const int failures = CallFromThreads(kThreads, kPostsEach, [&](int t, int i) {
        store.Post(Player("shared", "Shared", t * 100 + i, "US", 1));
        store.Post(Player(fmt::format("own{:02}", t), "Own", i, "VN", 1));
    });
    EXPECT_EQ(failures, 0);
    // Here the own players win too: each of the 64 ends at 10 wins and the shared one at 640, so
    // it leads a list of 65 rows. The limit of 100 leaves room for a surplus row to show. The best
    // shared score is 63 * 100 + 9 = 6309.
    const auto wins = store.TopByWins(100);
    ASSERT_EQ(wins.size(), static_cast<std::size_t>(kThreads + 1));
    EXPECT_EQ(wins.front(), (ListRow{"Shared", "Null", kThreads * kPostsEach}));
    for (std::size_t i = 1; i < wins.size(); ++i)
        EXPECT_EQ(wins[i].value, kPostsEach) << i;
    EXPECT_EQ(store.TopByScore(1).front().value, (kThreads - 1) * 100 + kPostsEach - 1);
    EXPECT_EQ(store.TopByCountry("VN", 100).size(), static_cast<std::size_t>(kThreads));
}

// Posts handed over without waiting are each answered once, and are stored by the time they are.
TYPED_TEST_P(StoreContract, PostsHandedOverWithoutWaitingAreStoredWhenAnswered) {
    auto& store = this->Store();
    constexpr int kPosts = 300;
    std::atomic<int> answered{0};
    std::atomic<int> failed{0};
    for (int i = 0; i < kPosts; ++i) {
        store.PostLater(Player(fmt::format("later{}", i % 30), "Later", i, "BR", 1), [&](std::exception_ptr failure) {
            // The failure is counted before the answer, so once the count of answers is full the
            // count of failures is final too.
            if (failure) ++failed;
            ++answered;
        });
    }
    for (int wait = 0; answered < kPosts && wait < 500; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(answered.load(), kPosts);
    EXPECT_EQ(failed.load(), 0);
    // 300 posts spread over 30 ids give each 10 wins, and the highest score, 299, is that of
    // later29. The lists are read with no further wait, since an answered post must already be
    // stored.
    const auto wins = store.TopByWins(100);
    ASSERT_EQ(wins.size(), 30u);
    for (const auto& row : wins)
        EXPECT_EQ(row.value, kPosts / 30);
    EXPECT_EQ(store.TopByCountry("BR", 1).front().value, kPosts - 1);
}

// Each list is read before and right after every post that enters it, while other callers keep
// posting: a list kept from before a post must never be served once that post is answered.
TYPED_TEST_P(StoreContract, ListsNeverLagACommittedPost) {
    auto& store = this->Store();
    std::atomic<bool> stop{false};
    std::vector<std::thread> others;
    for (int t = 0; t < 4; ++t) {
        others.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) {
                // i % 50 and i have the same parity, so a given id always posts the same country:
                // 4 threads make up to 100 players in each. Their scores stay under 1000 and they
                // never win, so they can pass the lead player in no list.
                auto post = Player(fmt::format("o{}-{}", t, i % 50), "Other", i % 1000, i % 2 ? "US" : "VN");
                post.lose = 1;
                store.Post(post);
            }
        });
    }
    for (int k = 1; k <= 60; ++k) {
        const std::string country = k % 3 == 0 ? "VN" : "US";
        const std::string left = country == "US" ? "VN" : "US";
        // Kept copies from before the post, where the lists are kept.
        store.TopByScore(30);
        store.TopByCountry(country, 30);
        store.TopByCountry(left, 30);
        store.TopByWins(30);
        store.Post(Player("lead", fmt::format("Lead{}", k), 10'000 + k, country, 1));
        const auto world = store.TopByScore(30);
        const auto own = store.TopByCountry(country, 30);
        // Breaking out instead of returning lets the code below stop and join the threads;
        // destroying a thread that was not joined ends the program.
        if (world.empty() || own.empty()) {
            ADD_FAILURE() << "a list without the post " << k;
            break;
        }
        EXPECT_EQ(world.front(), (ListRow{fmt::format("Lead{}", k), "Null", 10'000 + k})) << k;
        EXPECT_EQ(own.front().value, 10'000 + k) << k;
        const auto leftList = store.TopByCountry(left, 100);
        EXPECT_TRUE(std::none_of(leftList.begin(), leftList.end(),
                                 [&](const ListRow& row) { return row.name.starts_with("Lead"); }))
            << "the country left behind no longer lists the player, post " << k;
        EXPECT_EQ(store.TopByWins(30), (std::vector<ListRow>{{fmt::format("Lead{}", k), "Null", k}})) << k;
    }
    stop = true;
    for (auto& thread : others)
        thread.join();
}

// Lists asked for without waiting: the same rows as asked straight, each answered once, also with many
// asked at once and right after a post that enters them.
TYPED_TEST_P(StoreContract, ListsAskedWithoutWaitingAreTheListsAskedStraight) {
    auto& store = this->Store();
    for (int i = 0; i < 150; ++i)
        store.Post(Player(fmt::format("p{}", i), fmt::format("P{}", i), 1000 + i, i % 2 ? "US" : "VN", i % 3));
    const std::vector<ListQuery> queries = {{ListKind::world, {}, 30},   {ListKind::country, "US", 30},
                                            {ListKind::country, "VN", 100}, {ListKind::country, "FR", 30},
                                            {ListKind::wins, {}, 30},    {ListKind::world, {}, 120}};
    const auto later = [&](const ListQuery& query) {
        // Shared with the callback, so the promise lives on after this lambda has returned.
        // Setting it twice throws, and a failure passed in comes out again at get().
        auto answered = std::make_shared<std::promise<std::vector<ListRow>>>();
        auto rows = answered->get_future();
        store.ListLater(query, [answered](std::vector<ListRow> got, std::exception_ptr failure) {
            if (failure) {
                answered->set_exception(failure);
            } else {
                answered->set_value(std::move(got));
            }
        });
        return rows;
    };
    const auto wait = [](std::future<std::vector<ListRow>>& rows) {
        if (rows.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "a list asked for without waiting was never answered";
            return std::vector<ListRow>{};
        }
        return rows.get();
    };
    for (int round = 0; round < 3; ++round) {
        std::vector<std::future<std::vector<ListRow>>> crowd;
        // The 200 requests go out before the first answer is waited for, so each of the six
        // queries is asked 33 or 34 times in one crowd. Nothing is posted meanwhile, which is why
        // a straight read may serve as the expected list.
        for (int i = 0; i < 200; ++i)
            crowd.push_back(later(queries[static_cast<std::size_t>(i) % queries.size()]));
        for (std::size_t i = 0; i < crowd.size(); ++i)
            EXPECT_EQ(wait(crowd[i]), store.Top(queries[i % queries.size()])) << "round " << round << ", list " << i;
    }
    for (int k = 1; k <= 20; ++k) {
        // Gives the store a chance to keep a copy of the list from before the post; the list asked
        // for afterwards must not be that copy.
        auto before = later(queries[0]);
        wait(before);
        store.Post(Player("lead", "Lead", 10'000 + k, "US", 1));
        auto after = later(queries[0]);
        const auto world = wait(after);
        ASSERT_FALSE(world.empty());
        EXPECT_EQ(world.front(), (ListRow{"Lead", "Null", 10'000 + k})) << k;
    }
}

// gtest compares this list with the tests defined above, so a new TYPED_TEST_P needs its name
// added here too.
REGISTER_TYPED_TEST_SUITE_P(StoreContract, NewStoreIsEmpty, KeepsTheBestScoreAndTheLatestProfile,
                            AddsCountersAndRanksByWins, OrdersBestFirstWithStableTies, FiltersByCountry,
                            StoresHostileTextAsPlainValues, LoadPlayersReplacesWholeRows,
                            SeedsTasksOnlyOnceAndReplacesThemInOrder, KeepsEverythingAcrossARestart,
                            PostsHandedOverWithoutWaitingAreStoredWhenAnswered,
                            ConcurrentPostsAreAllCounted, ManyCallersAtOnceCountEveryPostOnceAndKeepTheBest,
                            ListsNeverLagACommittedPost, ListsAskedWithoutWaitingAreTheListsAskedStraight);

} // namespace tolvane::server::testing
