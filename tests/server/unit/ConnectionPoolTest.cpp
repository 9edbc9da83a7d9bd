/*
 * Tests the pool with fake connections, made by a lambda that counts how many are opened. One test
 * has many threads borrow at once and compares the peak with the capacity; the other breaks a
 * connection and lets its replacement fail to open.
 */
#include "storage/ConnectionPool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace tolvane::server {
namespace {

struct FakeConnection {
    std::atomic<int>& inUse;
    bool healthy = true;
    bool Healthy() const { return healthy; }
};

TEST(ConnectionPool, NeverOpensMoreThanItsCapacity) {
    std::atomic<int> opened{0};
    std::atomic<int> inUse{0};
    std::atomic<int> mostInUse{0};
    ConnectionPool<FakeConnection> pool(3, [&] {
        ++opened;
        return std::make_unique<FakeConnection>(FakeConnection{inUse});
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto lease = pool.Acquire();
                const int now = ++lease->inUse;
                int seen = mostInUse.load();
                // Raises the peak to now; when another thread changed it first, seen is reloaded
                // and the loop ends once the peak is at least now.
                while (now > seen && !mostInUse.compare_exchange_weak(seen, now)) {
                }
                --lease->inUse;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_LE(mostInUse.load(), 3);
    EXPECT_LE(opened.load(), 3);
}

TEST(ConnectionPool, ReplacesABrokenConnectionAndSurvivesAFailedOpen) {
    std::atomic<int> inUse{0};
    int opened = 0;
    bool failNext = false;
    ConnectionPool<FakeConnection> pool(1, [&] {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("database away");
        }
        ++opened;
        return std::make_unique<FakeConnection>(FakeConnection{inUse});
    });
    // The temporary lease ends with this statement, so the broken connection goes back before the
    // next Acquire.
    pool.Acquire()->healthy = false;
    failNext = true;
    EXPECT_THROW(pool.Acquire(), std::runtime_error);
    {
        auto lease = pool.Acquire(); // would wait for ever had the failed open kept its place
        EXPECT_TRUE(lease->Healthy());
    }
    // The failed open throws before the count: the first connection and the last make 2.
    EXPECT_EQ(opened, 2);
}

} // namespace
} // namespace tolvane::server
