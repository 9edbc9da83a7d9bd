/*
 * Takes one token per request from the bucket of its address, topping the bucket up first for the
 * time since its last use. Addresses are spread by hash over shards with a mutex each, so callers
 * wait only for others in the same shard.
 */
#include "http/RateLimiter.h"

#include <algorithm>
#include <functional>

namespace tolvane::server {

// With a burst below 1 no bucket could ever hold the whole token a request costs.
RateLimiter::RateLimiter(double perSecond, double burst)
    : perSecond_(std::max(0.0, perSecond)), burst_(std::max(1.0, burst)) {
}

bool RateLimiter::Allow(std::string_view address, Clock::time_point now) {
    if (!Enabled()) return true;
    auto& shard = shards_[AddressHash{}(address) % kShards];
    std::lock_guard lock(shard.mutex);
    auto found = shard.buckets.find(address);
    if (found == shard.buckets.end()) {
        if (shard.buckets.size() >= kMaxAddressesPerShard) ForgetRefilled(shard, now);
        // Still full of active addresses: start over rather than refuse newcomers.
        if (shard.buckets.size() >= kMaxAddressesPerShard) shard.buckets.clear();
        found = shard.buckets.emplace(std::string(address), Bucket{burst_, now}).first;
    }
    auto& bucket = found->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
    // At 2 per second an empty bucket holds 0.5 after 250 ms (refused) and 1.0 after 500 ms
    // (allowed).
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, elapsed) * perSecond_);
    bucket.last = std::max(bucket.last, now);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::ForgetRefilled(Shard& shard, Clock::time_point now) const {
    // A full bucket equals a new one, so dropping it changes no answer. The caller holds the
    // shard's mutex.
    std::erase_if(shard.buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.last).count();
        return entry.second.tokens + elapsed * perSecond_ >= burst_;
    });
}

} // namespace tolvane::server
