/*
 * Callers put posts on one shared queue, and writer threads drain it in batches, write them with
 * the lock released and then report each result. A blocking caller sleeps on its own post's flag,
 * while a post queued for later has its callback run by the writer. The count of batches under way
 * lets exclusive work wait for the writers and hold them off. On closing, the writers empty the
 * queue before they end.
 */
#include "storage/PostBatcher.h"

#include "storage/StorageError.h"

#include <algorithm>

namespace tolvane::server {

PostBatcher::PostBatcher(std::size_t writers, std::size_t maxBatch, ReachStamp& stamps, Write write)
    : maxBatch_(std::max<std::size_t>(maxBatch, 1)), chainedWakes_(writers <= 1), write_(std::move(write)),
      stamps_(stamps) {
    for (std::size_t i = 0; i < std::max<std::size_t>(writers, 1); ++i)
        writers_.emplace_back([this] { Run(); });
}

PostBatcher::~PostBatcher() {
    Close();
}

void PostBatcher::Post(const PlayerPost& post) {
    // Ownership is shared because a writer may still notify on `done` after this caller has seen
    // it set and returned.
    auto mine = std::make_shared<PendingPost>();
    mine->post = &post;
    {
        std::lock_guard lock(mutex_);
        if (closing_) throw StorageError("the store is closing");
        // Stamping and queueing under one lock keeps stamp order and queue order the same.
        mine->stamp = stamps_.Next();
        queue_.push_back(mine);
    }
    queued_.notify_one();
    // Acquire pairs with the release store in Wake, so `error` and `wakeNext` are complete once
    // the flag reads true.
    mine->done.wait(false, std::memory_order_acquire);
    // This comes before the rethrow: a caller whose post failed must still pass the wake on, or
    // those after it could sleep on.
    for (auto& next : mine->wakeNext) {
        if (next) next->done.notify_one();
        next.reset();
    }
    if (mine->error) std::rethrow_exception(mine->error);
}

void PostBatcher::PostLater(const PlayerPost& post, PostDone then) {
    auto mine = std::make_shared<PendingPost>();
    mine->owned = post;
    mine->post = &mine->owned;
    mine->then = std::move(then);
    {
        std::unique_lock lock(mutex_);
        if (closing_) {
            // The callback runs unlocked, so it may call the batcher again.
            lock.unlock();
            mine->then(std::make_exception_ptr(StorageError("the store is closing")));
            return;
        }
        mine->stamp = stamps_.Next();
        queue_.push_back(mine);
    }
    queued_.notify_one();
}

void PostBatcher::Close() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    queued_.notify_all();
    for (auto& writer : writers_) {
        if (writer.joinable()) writer.join();
    }
}

void PostBatcher::Exclusive(const std::function<void()>& work) {
    std::unique_lock lock(mutex_);
    // Raised before the wait, so writers start no further batch and `writing_` falls to 0 even
    // under a steady flow of posts.
    ++exclusive_;
    idle_.wait(lock, [&] { return writing_ == 0; });
    ++writing_; // no batch starts while the work runs
    lock.unlock();
    const auto finish = [&] {
        lock.lock();
        --writing_;
        --exclusive_;
        lock.unlock();
        idle_.notify_all();
        queued_.notify_all();
    };
    try {
        work();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void PostBatcher::Run() {
    std::vector<std::shared_ptr<PendingPost>> held;
    std::vector<PendingPost*> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Exclusive work holds queued posts back even while closing; a writer leaves only when the
        // queue is empty.
        queued_.wait(lock, [&] { return (!queue_.empty() && exclusive_ == 0) || (closing_ && queue_.empty()); });
        if (queue_.empty()) return; // closing, and everything queued is written
        const auto take = static_cast<std::ptrdiff_t>(std::min(queue_.size(), maxBatch_));
        held.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.begin() + take));
        queue_.erase(queue_.begin(), queue_.begin() + take);
        // Counted before the lock is released, so Exclusive cannot start between taking a batch
        // and writing it.
        ++writing_;
        lock.unlock();
        batch.clear();
        for (const auto& pending : held)
            batch.push_back(pending.get());
        WriteBatch(batch);
        Answer(held);
        held.clear();
        lock.lock();
        --writing_;
        if (writing_ == 0) idle_.notify_all();
    }
}

void PostBatcher::Answer(const std::vector<std::shared_ptr<PendingPost>>& held) {
    std::vector<std::shared_ptr<PendingPost>> waiting;
    waiting.reserve(held.size());
    for (const auto& pending : held) {
        if (!pending->then) waiting.push_back(pending);
    }
    // Blocked callers go first, so a slow callback does not delay them.
    Wake(waiting);
    for (const auto& pending : held) {
        if (!pending->then) continue;
        try {
            pending->then(pending->error);
        } catch (...) {
            // A callback must not throw; the writer goes on with the next batch whatever it did.
        }
    }
}

void PostBatcher::Wake(const std::vector<std::shared_ptr<PendingPost>>& waiting) {
    if (waiting.empty()) return;
    if (!chainedWakes_) {
        for (const auto& pending : waiting) {
            pending->done.store(true, std::memory_order_release);
            pending->done.notify_one();
        }
        return;
    }
    // The callers form a binary tree: of five, 0 wakes 1 and 2, and 1 wakes 3 and 4.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        for (std::size_t k = 0; k < 2; ++k) {
            if (2 * i + 1 + k < waiting.size()) waiting[i]->wakeNext[k] = waiting[2 * i + 1 + k];
        }
    }
    // Flags are set only after every link is in place, since a caller may read its links as soon
    // as its flag is true.
    for (const auto& pending : waiting)
        pending->done.store(true, std::memory_order_release);
    waiting.front()->done.notify_one();
}

void PostBatcher::WriteBatch(const std::vector<PendingPost*>& batch) {
    try {
        write_(batch);
        return;
    } catch (...) {
        // A batch of one already names the failing post, so it is not written again.
        if (batch.size() == 1) {
            batch.front()->error = std::current_exception();
            return;
        }
    }
    // Which post failed is not known: each one alone finds out.
    for (auto* pending : batch) {
        try {
            PendingPost* one[] = {pending};
            write_(one);
        } catch (...) {
            pending->error = std::current_exception();
        }
    }
}

} // namespace tolvane::server
