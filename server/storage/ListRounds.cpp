/*
 * Requests go from callers through one mutex-guarded queue to a pool of threads, which take them
 * in arrival order and run the answer callback with the lock released. Closing sets its flag under
 * the same mutex, so a request is either queued before that and answered in a round, or refused on
 * the caller's own thread.
 */
#include "storage/ListRounds.h"

#include "storage/StorageError.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tolvane::server {

// Zero for either count becomes 1; otherwise nothing would ever leave the queue.
ListRounds::ListRounds(std::size_t threads, std::size_t maxRound, Answer answer)
    : maxRound_(std::max<std::size_t>(maxRound, 1)), answer_(std::move(answer)) {
    threads = std::max<std::size_t>(threads, 1);
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Run(); });
}

ListRounds::~ListRounds() {
    Close();
}

void ListRounds::Add(LaterList request) {
    {
        std::lock_guard lock(mutex_);
        if (!closed_) {
            queue_.push_back(std::move(request));
            // A busy thread takes the request with its next round; only an idle one needs waking.
            if (idle_ > 0) waiting_.notify_one();
            return;
        }
    }
    // The mutex is released by now, so a `done` that calls Add again does not deadlock.
    AnswerList(request, {}, std::make_exception_ptr(StorageError("the store is closing")));
}

void ListRounds::Close() {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        closed_ = true;
    }
    waiting_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void ListRounds::Run() {
    std::vector<LaterList> round;
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        waiting_.wait(lock, [&] { return !queue_.empty() || closed_; });
        --idle_;
        if (queue_.empty()) return; // closed, and nothing left to answer
        // With 70 waiting and a limit of 32, successive rounds take 32, 32 and 6.
        const auto count = std::min(queue_.size(), maxRound_);
        round.clear();
        for (std::size_t i = 0; i < count; ++i) {
            round.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        // Others may take what is left meanwhile.
        if (!queue_.empty() && idle_ > 0) waiting_.notify_one();
        lock.unlock();
        try {
            answer_(round);
        } catch (...) {
            const auto failure = std::current_exception();
            for (auto& request : round) {
                // AnswerList empties `done`, so a request answered before the throw is not
                // answered twice.
                if (request.done) AnswerList(request, {}, failure);
            }
        }
        lock.lock();
    }
}

} // namespace tolvane::server
