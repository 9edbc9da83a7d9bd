#include "http/ServiceCalls.h"

#include "http/RequestLog.h"
#include "storage/StorageError.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace tolvane::server {
namespace {

using namespace std::chrono_literals;

// A store whose world list takes as long as a test says, fails or waits at a gate, and which tells on
// which thread it ran.
class ListStandIn final : public ScoreStore {
public:
    std::atomic<int> delayMs{0};
    std::atomic<bool> failing{false};
    std::atomic<bool> gated{false};
    std::atomic<int> entered{0};
    // Not atomic, so it may be read only after the call that wrote it has finished; the test that
    // reads it does so once TryHere has returned.
    std::thread::id lastThread;

    void Open() {
        // The flag changes under the mutex so that it cannot flip between a waiter's look at it
        // and its going to sleep. Otherwise the notification could pass unheard and the waiter
        // would sleep on.
        std::lock_guard lock(mutex_);
        gated = false;
        gate_.notify_all();
    }

    std::vector<ListRow> TopByScore(int) override {
        // Counted before the gate, so a test can see that a call is inside while it still hangs.
        ++entered;
        lastThread = std::this_thread::get_id();
        if (gated) {
            std::unique_lock lock(mutex_);
            gate_.wait(lock, [&] { return !gated; });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
        if (failing) throw StorageError("the disk is gone");
        return {ListRow{"Ann", "Null", 5}};
    }
    void Post(const PlayerPost&) override {}
    std::vector<ListRow> TopByCountry(const std::string&, int) override { return {}; }
    std::vector<ListRow> TopByWins(int) override { return {}; }
    void LoadPlayers(std::span<const PlayerPost>) override {}
    std::vector<std::string> Tasks(TaskKind) override { return {}; }
    void ReplaceTasks(TaskKind, std::span<const std::string>) override {}
    bool SeedTasksIfEmpty(TaskKind, std::span<const std::string>) override { return false; }

private:
    std::mutex mutex_;
    std::condition_variable gate_;
};

ServiceRequest Request(Script script, std::vector<std::pair<std::string, std::string>> fields) {
    ServiceRequest request{script, {}};
    for (auto& [name, value] : fields)
        request.form.Add(std::move(name), std::move(value));
    return request;
}

const ServiceRequest kWorld = Request(Script::worldList, {{"table", "useTolvane"}, {"limit", "30"}});

// The pool's answer, waited for.
Reply OnThePool(PooledServiceCalls& calls, const ServiceRequest& request) {
    // The callback has to come exactly once: without it get() would wait forever, and a second
    // set_value would throw.
    std::promise<Reply> answered;
    calls.Call(request, [&](Reply reply) { answered.set_value(std::move(reply)); });
    return answered.get_future().get();
}

class InPlace : public ::testing::Test {
protected:
    // Declared before the service, which is built from it; members are initialised in the order
    // they are declared.
    ListStandIn store;
    ScoreService service{store, [] { return std::int64_t{1}; }};
    RequestLog log{nullptr, nullptr};
};

TEST_F(InPlace, OnlyListsRunOnTheCallingThread) {
    PooledServiceCalls calls(service, 2, log, InPlaceRule{4});
    const auto reply = calls.TryHere(kWorld);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "Ann;Null;5");
    EXPECT_EQ(store.lastThread, std::this_thread::get_id());

    // The list above has returned and holds no slot, so it is the kind of script that gets these
    // two refused, not a lack of room.
    EXPECT_FALSE(calls.TryHere(Request(Script::postScore, {{"table", "useTolvane"}, {"idUser", "a"}})));
    EXPECT_FALSE(calls.TryHere(Request(Script::missions, {{"table", "MissionsiVeer"}})));

    PooledServiceCalls none(service, 2, log, InPlaceRule{0});
    EXPECT_FALSE(none.TryHere(kWorld)) << "no slots, nothing in place";
}

// Slow lists go to the pool, and once the pool finds them quick again they come back; a failure in
// place counts as slow.
TEST_F(InPlace, ASlowOrFailingStoreSendsListsToThePoolUntilTheyAreQuickAgain) {
    // The 5 ms delay set next is 25 times the 200 us given here, so timer noise cannot make those
    // lists look quick.
    PooledServiceCalls calls(service, 2, log, InPlaceRule{4, 200us});
    store.delayMs = 5;
    int inPlace = 0;
    // TryHere comes first in the condition, so only answered calls are counted. The cap ends the
    // loop if no call is ever refused; the check below leaves room for a few slow lists before the
    // switch.
    while (calls.TryHere(kWorld) && inPlace < 50)
        ++inPlace;
    EXPECT_LT(inPlace, 10) << "5 ms lists kept running in place";

    store.delayMs = 0;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(OnThePool(calls, kWorld).status, 200);
    ASSERT_TRUE(calls.TryHere(kWorld)) << "quick again, yet still sent to the pool";

    // The delay is still 0, so the refusal after this failure cannot come from elapsed time. The
    // exception itself does not reach the caller: the failing call gives a 503 reply, and the next
    // one gives none.
    store.failing = true;
    const auto failed = calls.TryHere(kWorld);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 503);
    EXPECT_FALSE(calls.TryHere(kWorld)) << "a failing store is still called in place";
}

TEST_F(InPlace, AStoreThatHangsHoldsNoMoreThreadsThanTheSlots) {
    PooledServiceCalls calls(service, 2, log, InPlaceRule{1});
    store.gated = true;
    auto held = std::async(std::launch::async, [&] { return calls.TryHere(kWorld); });
    // Waits until the other thread is inside the store and so holds the only slot. Without this
    // the next TryHere could take the slot itself and hang at the gate, with nobody left to open
    // it.
    while (store.entered == 0)
        std::this_thread::sleep_for(1ms);
    // Has to be an EXPECT: an ASSERT would leave the test with the gate closed, and the destructor
    // of the std::async future would then wait forever.
    EXPECT_FALSE(calls.TryHere(kWorld)) << "a second caller waits in place for a hung store";
    EXPECT_EQ(store.entered, 1);
    store.Open();
    const auto reply = held.get();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

// A store that answers lists on a thread of its own, and fails them when told to.
class QueuedLists final : public ScoreStore {
public:
    std::atomic<bool> failing{false};
    std::atomic<int> straight{0};
    // Filled in ListLater before the answering thread starts, so a test that has received that
    // thread's reply also sees the entry.
    std::vector<ListQuery> asked;

    bool QueuesLists() const override { return true; }
    void ListLater(const ListQuery& query, ListDone done) override {
        asked.push_back(query);
        // The query is copied and the callback moved in, because the thread may run after
        // ListLater has returned and its reference arguments are gone.
        answering_.emplace_back([this, query, done = std::move(done)] {
            if (failing) {
                done({}, std::make_exception_ptr(StorageError("the database is gone")));
            } else {
                // The row's value echoes the limit, so a body of "Ann;Null;7" shows that the 7 of
                // the form came through to the store.
                done({ListRow{"Ann", "Null", query.limit}}, nullptr);
            }
        });
    }
    ~QueuedLists() override {
        // The threads use this object, and destroying a std::thread that is still joinable ends
        // the program.
        for (auto& thread : answering_)
            thread.join();
    }

    // The comma counts the call and then yields an empty list; the count has to stay 0 for a store
    // that queues its lists.
    std::vector<ListRow> TopByScore(int) override { return ++straight, std::vector<ListRow>{}; }
    std::vector<ListRow> TopByCountry(const std::string&, int) override { return ++straight, std::vector<ListRow>{}; }
    std::vector<ListRow> TopByWins(int) override { return ++straight, std::vector<ListRow>{}; }
    void Post(const PlayerPost&) override {}
    void LoadPlayers(std::span<const PlayerPost>) override {}
    std::vector<std::string> Tasks(TaskKind) override { return {}; }
    void ReplaceTasks(TaskKind, std::span<const std::string>) override {}
    bool SeedTasksIfEmpty(TaskKind, std::span<const std::string>) override { return false; }

private:
    std::vector<std::thread> answering_;
};

// Lists of a store that queues them are never run on the calling thread nor on a worker: the store's
// own thread answers, a refused form is answered without asking the store, and a failure is a 503.
TEST(QueuedListsCalls, AreAnsweredByTheStoreWithoutAThreadWaiting) {
    QueuedLists store;
    ScoreService service{store, [] { return std::int64_t{1}; }};
    RequestLog log{nullptr, nullptr};
    PooledServiceCalls calls(service, 2, log, InPlaceRule{4});
    EXPECT_FALSE(calls.TryHere(kWorld)) << "a list waiting for the database ran on an I/O thread";

    const auto country = Request(Script::countryList, {{"table", "useTolvane"}, {"limit", "7"}, {"country", "US"}});
    const auto reply = OnThePool(calls, country);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "Ann;Null;7");
    ASSERT_EQ(store.asked.size(), 1u);
    EXPECT_EQ(store.asked[0].kind, ListKind::country);
    EXPECT_EQ(store.asked[0].country, "US");

    EXPECT_EQ(OnThePool(calls, Request(Script::multiplayerList, {{"table", "useTolvane"}, {"limit", "x"}})).status,
              400);
    EXPECT_EQ(store.asked.size(), 1u) << "a refused form reached the store";

    store.failing = true;
    const auto failed = OnThePool(calls, kWorld);
    EXPECT_EQ(failed.status, 503);
    EXPECT_EQ(failed.body, "Error");
    EXPECT_EQ(store.straight, 0) << "a list was fetched on a waiting thread";
}

} // namespace
} // namespace tolvane::server
