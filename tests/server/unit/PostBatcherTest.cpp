#include "storage/PostBatcher.h"
#include "storage/StorageError.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::server {
namespace {

PlayerPost Named(std::string id) {
    PlayerPost post;
    post.idUser = std::move(id);
    // Not `= "N"`: GCC 12 at -O3 misreads that assignment here as an overlapping copy (-Wrestrict).
    post.name.assign(1, 'N');
    return post;
}

// A stand-in for a database: a batch either commits whole (its posts are recorded) or throws and
// records nothing. A post named "bad" makes any batch holding it fail.
class FakeDatabase {
public:
    void Write(std::span<PendingPost* const> batch) {
        std::lock_guard lock(mutex);
        ++batches;
        // A real commit takes a while, and the callers that arrive meanwhile queue for the next batch.
        if (commitTime.count() > 0) std::this_thread::sleep_for(commitTime);
        for (const auto* pending : batch) {
            if (pending->post->idUser == "bad" || failAll) throw StorageError("refused");
        }
        for (const auto* pending : batch) {
            ++written[pending->post->idUser];
            stamps.push_back(pending->stamp);
        }
    }

    std::mutex mutex;
    std::chrono::microseconds commitTime{0};
    bool failAll = false;
    int batches = 0;
    std::map<std::string, int> written;
    std::vector<std::int64_t> stamps;
};

// Runs `threads` callers posting `each` posts with ids from `idOf(thread, i)`; returns how many threw.
template <class IdOf> int PostFromThreads(PostBatcher& batcher, int threads, int each, IdOf idOf) {
    std::atomic<int> failures{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < threads; ++t) {
        callers.emplace_back([&, t] {
            for (int i = 0; i < each; ++i) {
                try {
                    batcher.Post(Named(idOf(t, i)));
                } catch (const StorageError&) {
                    ++failures;
                }
            }
        });
    }
    for (auto& caller : callers)
        caller.join();
    return failures;
}

TEST(PostBatcher, EveryPostIsWrittenExactlyOnceInBatchesAndInQueueOrder) {
    for (const std::size_t writers : {1u, 4u}) {
        FakeDatabase db;
        db.commitTime = std::chrono::milliseconds(1);
        ReachStamp stamps;
        PostBatcher batcher(writers, 16, stamps, [&](auto batch) { db.Write(batch); });
        const int failures = PostFromThreads(batcher, 64, 50, [](int t, int i) {
            return i % 2 == 0 ? std::string("shared") : fmt::format("own{}", t);
        });
        batcher.Close();
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(db.written["shared"], 64 * 25);
        for (int t = 0; t < 64; ++t)
            EXPECT_EQ(db.written[fmt::format("own{}", t)], 25);
        // One writer busy with a 1 ms commit gathers what arrives meanwhile into the next batch; with
        // several writers how posts split between them is up to the scheduler, so only the counts are checked.
        if (writers == 1) {
            EXPECT_LT(db.batches, 64 * 50 / 2) << "posts arriving together share a batch";
            EXPECT_TRUE(std::is_sorted(db.stamps.begin(), db.stamps.end())) << "one writer keeps the queue's order";
        }
    }
}

TEST(PostBatcher, OneBadPostFailsAloneAndTheRestOfItsBatchIsStored) {
    FakeDatabase db;
    ReachStamp stamps;
    PostBatcher batcher(1, 64, stamps, [&](auto batch) { db.Write(batch); });
    const int failures = PostFromThreads(batcher, 32, 20, [](int t, int i) {
        return t == 0 && i % 5 == 0 ? std::string("bad") : fmt::format("p{}", t);
    });
    batcher.Close();
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(db.written.count("bad"), 0u);
    EXPECT_EQ(db.written["p0"], 16);
    for (int t = 1; t < 32; ++t)
        EXPECT_EQ(db.written[fmt::format("p{}", t)], 20);
}

// Posts nobody waits for share batches with waiting callers: each callback runs once, with the post's
// own failure or none, every waiting caller is still woken, and after Close a queued post is refused at
// once through its callback.
TEST(PostBatcher, PostsQueuedWithoutWaitingAreAnsweredOnceBesideWaitingCallers) {
    FakeDatabase db;
    db.commitTime = std::chrono::milliseconds(1);
    ReachStamp stamps;
    PostBatcher batcher(1, 64, stamps, [&](auto batch) { db.Write(batch); });
    std::mutex mutex;
    std::map<std::string, int> answers;
    std::atomic<int> failures{0};
    std::atomic<int> callbacks{0};
    std::vector<std::thread> queuers;
    for (int t = 0; t < 4; ++t) {
        queuers.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                const auto id = t == 0 && i % 10 == 0 ? std::string("bad") : fmt::format("later{}", t);
                batcher.PostLater(Named(id), [&, id](std::exception_ptr failure) {
                    ++callbacks;
                    if (failure) ++failures;
                    std::lock_guard lock(mutex);
                    ++answers[id];
                });
            }
        });
    }
    EXPECT_EQ(PostFromThreads(batcher, 16, 20, [](int t, int) { return fmt::format("waiting{}", t); }), 0)
        << "every waiting caller came back";
    for (auto& queuer : queuers)
        queuer.join();
    batcher.Close();
    EXPECT_EQ(callbacks.load(), 200);
    EXPECT_EQ(failures.load(), 5);
    EXPECT_EQ(answers["bad"], 5);
    EXPECT_EQ(db.written.count("bad"), 0u);
    EXPECT_EQ(db.written["later1"], 50);
    EXPECT_EQ(db.written["later0"], 45);
    EXPECT_EQ(db.written["waiting15"], 20);

    std::exception_ptr refused;
    batcher.PostLater(Named("late"), [&](std::exception_ptr failure) { refused = failure; });
    EXPECT_TRUE(refused) << "a closed batcher refuses at once";
}

TEST(PostBatcher, AFailingCommitFailsEveryCallerOfTheBatch) {
    FakeDatabase db;
    db.failAll = true;
    ReachStamp stamps;
    PostBatcher batcher(2, 64, stamps, [&](auto batch) { db.Write(batch); });
    EXPECT_EQ(PostFromThreads(batcher, 16, 10, [](int t, int) { return fmt::format("p{}", t); }), 160);
    EXPECT_TRUE(db.written.empty());
}

TEST(PostBatcher, CloseWritesWhatIsQueuedAndRefusesWhatComesAfter) {
    // The writer is held inside its first batch while more posts queue behind it and Close begins.
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool open = false;
    std::atomic<int> entered{0};
    FakeDatabase db;
    ReachStamp stamps;
    PostBatcher batcher(1, 4, stamps, [&](auto batch) {
        ++entered;
        std::unique_lock lock(gateMutex);
        gateOpened.wait(lock, [&] { return open; });
        lock.unlock();
        db.Write(batch);
    });
    std::atomic<int> answered{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 12; ++t) {
        callers.emplace_back([&, t] {
            try {
                batcher.Post(Named(fmt::format("p{}", t)));
                ++answered;
            } catch (const StorageError&) {
                ++failed;
            }
        });
    }
    while (entered == 0)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the other callers reach the queue
    std::thread closer([&] { batcher.Close(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::lock_guard lock(gateMutex);
        open = true;
    }
    gateOpened.notify_all();
    closer.join();
    for (auto& caller : callers)
        caller.join();
    // Every caller got an answer, and every answered post is stored: none was dropped on the way out.
    EXPECT_EQ(answered + failed, 12);
    int stored = 0;
    for (const auto& [id, count] : db.written)
        stored += count;
    EXPECT_EQ(stored, answered.load());
    EXPECT_GT(answered.load(), 4) << "posts queued behind the held batch were written too";
    EXPECT_THROW(batcher.Post(Named("late")), StorageError);
}

TEST(PostBatcher, ExclusiveWorkNeverOverlapsABatch) {
    std::atomic<int> batches{0};
    std::atomic<int> exclusives{0};
    std::atomic<bool> overlapped{false};
    ReachStamp stamps;
    PostBatcher batcher(4, 8, stamps, [&](auto) {
        ++batches;
        if (exclusives > 0) overlapped = true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --batches;
    });
    std::thread exclusive([&] {
        for (int i = 0; i < 50; ++i) {
            batcher.Exclusive([&] {
                ++exclusives;
                if (batches > 0) overlapped = true;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                --exclusives;
            });
        }
    });
    EXPECT_EQ(PostFromThreads(batcher, 16, 20, [](int t, int) { return fmt::format("p{}", t); }), 0);
    exclusive.join();
    EXPECT_FALSE(overlapped.load());
}

} // namespace
} // namespace tolvane::server
