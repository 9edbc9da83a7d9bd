/*
 * Checks a limiter that gives each address a burst and then a rate per second. The time is passed
 * into Allow, so an hour can go by without sleeping, and Allowed counts how many tries in a row
 * get through at one instant.
 */
#include "http/RateLimiter.h"

#include <gtest/gtest.h>
#include <string>

namespace tolvane::server {
namespace {

using namespace std::chrono_literals;

int Allowed(RateLimiter& limiter, const std::string& address, int tries, RateLimiter::Clock::time_point now) {
    int allowed = 0;
    for (int i = 0; i < tries; ++i)
        allowed += limiter.Allow(address, now) ? 1 : 0;
    return allowed;
}

TEST(RateLimiter, AllowsABurstThenTheRate) {
    RateLimiter limiter(10, 5);
    const auto start = RateLimiter::Clock::now();
    EXPECT_EQ(Allowed(limiter, "10.0.0.1", 20, start), 5);
    // The first row used up all five and its fifteen refusals left no debt: 0.5 s at 10/s brings
    // back 5, and the next 0.1 s brings back 1.
    EXPECT_EQ(Allowed(limiter, "10.0.0.1", 20, start + 500ms), 5) << "half a second at 10/s";
    EXPECT_EQ(Allowed(limiter, "10.0.0.1", 20, start + 600ms), 1);
    EXPECT_EQ(Allowed(limiter, "10.0.0.2", 20, start + 600ms), 5) << "another address has its own bucket";
    EXPECT_EQ(Allowed(limiter, "10.0.0.1", 20, start + 1h), 5) << "a long pause refills only to the burst";
}

TEST(RateLimiter, ZeroRateLetsEverythingThrough) {
    RateLimiter limiter(0, 1);
    EXPECT_EQ(Allowed(limiter, "10.0.0.1", 1000, RateLimiter::Clock::now()), 1000);
}

TEST(RateLimiter, ManyAddressesDoNotLockOutNewcomersOrForgetRecentOnes) {
    RateLimiter limiter(1, 2);
    auto now = RateLimiter::Clock::now();
    for (int i = 0; i < 300000; ++i) {
        limiter.Allow("addr" + std::to_string(i), now);
        now += 1ms;
    }
    EXPECT_EQ(Allowed(limiter, "newcomer", 5, now), 2);
    // Its single call 1 ms earlier left one of two, and 1 ms at 1/s adds only 0.001; a forgotten
    // address would get 2.
    EXPECT_EQ(Allowed(limiter, "addr299999", 5, now), 1) << "a recent address keeps its bucket";
}

} // namespace
} // namespace tolvane::server
