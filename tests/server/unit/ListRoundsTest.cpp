/*
 * Drives ListRounds with callbacks in place of a database and counts the answers each request
 * gets. Requests enter through Add, reach the callback in rounds, and are answered by AnswerList
 * or, when the callback throws, with its exception. To fix which requests share a round, a test
 * holds the first round on a future while the others queue. Results are read only after Close or
 * the destructor has seen the queue through.
 */
#include "storage/ListRounds.h"
#include "storage/StorageError.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tolvane::server {
namespace {

using namespace std::chrono_literals;

// The limit doubles as the request's number: the round callbacks read it back to tell which
// request they hold.
LaterList Request(int limit, std::function<void(std::vector<ListRow>, std::exception_ptr)> done) {
    return LaterList{ListQuery{ListKind::world, {}, limit}, std::move(done)};
}

// A request that came while a round was being answered goes in a later one, with all the others that
// came meanwhile; each is answered once.
TEST(ListRounds, RequestsThatCameDuringARoundShareTheNext) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::size_t> roundSizes;
    std::atomic<int> answered{0};
    ListRounds rounds(1, 1000, [&](std::vector<LaterList>& round) {
        {
            std::lock_guard lock(mutex);
            roundSizes.push_back(round.size());
        }
        // Request 0 holds the only worker here, after its round's size is recorded, so the test
        // can see the round has begun.
        if (round.front().query.limit == 0) released.wait();
        for (auto& request : round)
            AnswerList(request, {ListRow{"Ann", "Null", request.query.limit}}, nullptr);
    });
    const auto count = [&](std::vector<ListRow> rows, std::exception_ptr failure) {
        if (!failure && rows.size() == 1) ++answered;
    };
    rounds.Add(Request(0, count));
    // Waits up to about a second (200 times 5 ms) for round one. Requests added sooner could join
    // request 0, and the sizes would not be 1 and 10.
    for (int wait = 0; wait < 200; ++wait) {
        std::lock_guard lock(mutex);
        if (!roundSizes.empty()) break;
        std::this_thread::sleep_for(5ms);
    }
    for (int i = 1; i <= 10; ++i)
        rounds.Add(Request(i, count));
    // Must come before Close, which waits for the held round.
    release.set_value();
    rounds.Close();
    EXPECT_EQ(answered, 11);
    EXPECT_EQ(roundSizes, (std::vector<std::size_t>{1, 10}));
}

// Closing answers what is queued; later requests are refused at once; a round that throws leaves its
// unanswered requests with the failure, and the one it answered is not answered twice.
TEST(ListRounds, EveryRequestIsAnsweredOnceWhateverHappens) {
    std::atomic<int> ok{0};
    std::atomic<int> failed{0};
    const auto count = [&](std::vector<ListRow>, std::exception_ptr failure) { ++(failure ? failed : ok); };
    {
        ListRounds rounds(2, 1, [&](std::vector<LaterList>& round) {
            if (round.front().query.limit % 2) throw std::runtime_error("the database is gone");
            AnswerList(round.front(), {}, nullptr);
        });
        // Rounds hold one request each, so of limits 0 to 39 the 20 odd ones throw and the 20 even
        // ones are answered.
        for (int i = 0; i < 40; ++i)
            rounds.Add(Request(i, count));
    }
    EXPECT_EQ(ok, 20);
    EXPECT_EQ(failed, 20);

    // One round of four: the first answered, then a throw.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> holding{false};
    ListRounds halfway(1, 4, [&](std::vector<LaterList>& round) {
        if (round.front().query.limit == 0) {
            holding = true;
            released.wait();
            AnswerList(round.front(), {}, nullptr);
            return;
        }
        AnswerList(round.front(), {}, nullptr);
        throw std::runtime_error("failed after the first");
    });
    std::vector<int> calls(5, 0);
    std::vector<bool> failures(5, false);
    for (int i = 0; i < 5; ++i) {
        // One worker makes these calls, so the plain vectors need no lock.
        halfway.Add(Request(i, [&, i](std::vector<ListRow>, std::exception_ptr failure) {
            ++calls[static_cast<std::size_t>(i)];
            failures[static_cast<std::size_t>(i)] = failure != nullptr;
        }));
        while (i == 0 && !holding)
            std::this_thread::sleep_for(1ms);
    }
    release.set_value();
    halfway.Close();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 1, 1}));
    // Request 0 had its own round; of 1 to 4, request 1 was answered before the throw and 2, 3 and
    // 4 got the exception.
    EXPECT_EQ(failures, (std::vector<bool>{false, false, true, true, true}));

    std::exception_ptr refused;
    halfway.Add(Request(1, [&](std::vector<ListRow>, std::exception_ptr failure) { refused = failure; }));
    ASSERT_TRUE(refused) << "a closed queue answers at once";
    EXPECT_THROW(std::rethrow_exception(refused), StorageError);
}

} // namespace
} // namespace tolvane::server
