#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tolvane::server {

// Requests per client address, as a token bucket: `burst` requests at once, refilled at `perSecond`.
// A rate of zero lets everything through. The table forgets addresses whose bucket has refilled, so it
// stays small however many addresses pass by.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst);

    bool Allow(std::string_view address, Clock::time_point now);

    bool Enabled() const { return perSecond_ > 0; }

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    // Looked up by the address as it comes, with no string made for it.
    struct AddressHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view address) const {
            return std::hash<std::string_view>{}(address);
        }
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket, AddressHash, std::equal_to<>> buckets;
    };
    static constexpr std::size_t kShards = 16;
    static constexpr std::size_t kMaxAddressesPerShard = 8192;

    void ForgetRefilled(Shard& shard, Clock::time_point now) const;

    const double perSecond_;
    const double burst_;
    std::array<Shard, kShards> shards_;
};

} // namespace tolvane::server
