#pragma once

#include "storage/ReachStamp.h"
#include "storage/ScoreStore.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace tolvane::server {

// A post waiting in the queue, with the moment it reached its score.
struct PendingPost {
    const PlayerPost* post = nullptr;
    // A post nobody waits for: its own copy, and what runs once it is written or has failed.
    PlayerPost owned;
    PostDone then;
    std::int64_t stamp = 0;
    std::exception_ptr error;
    // Set once the post is written or has failed; its caller waits on it alone, so answering a batch
    // wakes exactly its callers.
    std::atomic<bool> done{false};
    // Waking a sleeping thread costs the waker tens of microseconds. A lone writer, whose time is the
    // store's throughput, wakes only the first caller of a batch, and each caller woken wakes these
    // two, so a batch is answered in a few rounds of parallel wakes while the writer goes on to the next
    // one. Several writers wake their callers themselves: callers woken together post again together
    // and share the next batch rather than trickling into every writer one by one.
    std::shared_ptr<PendingPost> wakeNext[2];
};

// Group commit. Callers queue their posts; each writer thread takes every post waiting (up to a batch's
// size) and hands them to `write`, which applies them in one transaction and returns once it has
// committed, or throws and leaves nothing behind. A failed batch is written again one post at a time, so
// one bad post fails alone and the others are still stored; a post whose own write fails gets that error.
// Post returns only when its post is committed and rethrows its error otherwise; PostLater returns at
// once and tells its callback.
//
// Posts are stamped in the order they enter the queue and handed over in that order.
class PostBatcher {
public:
    using Write = std::function<void(std::span<PendingPost* const>)>;

    // Posts are stamped from `stamps`, the store's one clock, which its loads share; it must outlive the
    // batcher.
    PostBatcher(std::size_t writers, std::size_t maxBatch, ReachStamp& stamps, Write write);
    // Closes first.
    ~PostBatcher();
    PostBatcher(const PostBatcher&) = delete;
    PostBatcher& operator=(const PostBatcher&) = delete;

    void Post(const PlayerPost& post);
    // Queues a copy of the post and returns; `then` runs on the writer's thread once the post is
    // committed or has failed (at once, with the failure, when the batcher is closing).
    void PostLater(const PlayerPost& post, PostDone then);

    // Refuses new posts with StorageError, writes every post already queued, and waits for the writers.
    void Close();

    // Runs `work` while no batch is being written and none will start until it returns.
    void Exclusive(const std::function<void()>& work);

private:
    void Run();
    void WriteBatch(const std::vector<PendingPost*>& batch);
    // Marks a written batch's posts done, wakes their callers and runs the callbacks of those queued
    // with PostLater.
    void Answer(const std::vector<std::shared_ptr<PendingPost>>& held);
    void Wake(const std::vector<std::shared_ptr<PendingPost>>& waiting);

    const std::size_t maxBatch_;
    const bool chainedWakes_;
    Write write_;
    ReachStamp& stamps_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<PendingPost>> queue_; // shared: a writer may still hold one its caller has left
    std::size_t writing_ = 0;   // batches under way
    std::size_t exclusive_ = 0; // Exclusive() calls waiting or running
    bool closing_ = false;
    std::vector<std::thread> writers_;
};

} // namespace tolvane::server
