#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tolvane::server {

// Marks when a player reached their best score, so that equal scores rank the earlier player first.
// Microseconds of wall time, made strictly increasing within one process.
class ReachStamp {
public:
    std::int64_t Next() {
        const std::int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        std::int64_t last = last_.load(std::memory_order_relaxed);
        std::int64_t next = 0;
        do {
            next = now > last ? now : last + 1;
        } while (!last_.compare_exchange_weak(last, next, std::memory_order_relaxed));
        return next;
    }

    // Every later stamp is above `stamp`: a store reopened after the clock went back keeps its order.
    void Above(std::int64_t stamp) {
        std::int64_t last = last_.load(std::memory_order_relaxed);
        while (last < stamp && !last_.compare_exchange_weak(last, stamp, std::memory_order_relaxed)) {
        }
    }

private:
    std::atomic<std::int64_t> last_{0};
};

} // namespace tolvane::server
