/*
 * Tests the list cache, which keeps a fetched list together with a version, and SharedReads, which
 * lets waiting callers share one read. VersionedSource takes the place of the database: it counts
 * fetches made for keeping apart from direct ones, and those counts show which way the cache took.
 * At gives a reader a fixed version. Two tests hold a read open with a promise so that other
 * callers arrive meanwhile.
 */
#include "storage/ListCache.h"

#include <atomic>
#include <chrono>
#include <fmt/format.h>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tolvane::server {
namespace {

// The version a reader reads.
VersionedListCache::ReadVersion At(std::uint64_t version) {
    // Captures a copy, so a later change of the caller's counter does not alter this reader's
    // version.
    return [version] { return version; };
}

// Counts the fetches of a list kept under a version, and the direct ones.
struct VersionedSource {
    // Player "R<i>" with a score of 1000 - i.
    std::vector<ListRow> rows = [] {
        std::vector<ListRow> out;
        for (int i = 0; i < VersionedListCache::kDepth; ++i)
            out.push_back(ListRow{fmt::format("R{}", i), "Null", 1000 - i});
        return out;
    }();
    std::atomic<int> fetches{0};
    std::atomic<int> direct{0};
    // The lambdas hold this, so a VersionedSource must stay where it was made.
    std::function<std::vector<ListRow>(std::uint64_t)> fetch = [this](std::uint64_t) {
        ++fetches;
        return rows;
    };
    VersionedListCache::FetchDirect fetchDirect = [this](int limit) {
        ++direct;
        // Returns fewer rows than asked when the source runs out, as with a limit of kDepth + 1.
        return std::vector<ListRow>(rows.begin(), rows.begin() + std::min<int>(limit, static_cast<int>(rows.size())));
    };
};

TEST(VersionedListCache, ServesAListToReadersOfItsVersionOrAnOlderOne) {
    struct Case {
        const char* what;
        std::uint64_t asked;
        bool fetchesAgain;
    };
    const Case cases[] = {
        {"the version it was fetched under", 7, false},
        {"an older version (the list was fetched after that reader came)", 6, false},
        {"a newer version", 8, true},
    };
    for (const auto& c : cases) {
        VersionedListCache cache;
        VersionedSource source;
        EXPECT_EQ(cache.Get(ListKind::country, "US", 30, At(7), source.fetch, source.fetchDirect).size(), 30u);
        cache.Get(ListKind::country, "US", 30, At(7), source.fetch, source.fetchDirect);
        const auto again = cache.Get(ListKind::country, "US", 10, At(c.asked), source.fetch, source.fetchDirect);
        EXPECT_EQ(again, std::vector<ListRow>(source.rows.begin(), source.rows.begin() + 10)) << c.what;
        // The second read at version 7 hits the kept list. The third hits it too for 7 and 6, but
        // 8 needs a second fetch.
        EXPECT_EQ(source.fetches, c.fetchesAgain ? 2 : 1) << c.what;
        cache.Get(ListKind::country, "VN", 30, At(7), source.fetch, source.fetchDirect);
        cache.Get(ListKind::world, {}, 30, At(7), source.fetch, source.fetchDirect);
        // VN and world are lists of their own and add one fetch each: 1 + 2 makes 3, and 2 + 2
        // makes 4.
        EXPECT_EQ(source.fetches, c.fetchesAgain ? 4 : 3) << "each list is kept apart: " << c.what;
    }
}

TEST(VersionedListCache, AListReplacedUnreadIsFetchedStraightForAWhile) {
    VersionedListCache cache;
    VersionedSource source;
    std::uint64_t version = 1;
    cache.Get(ListKind::world, {}, 30, At(version), source.fetch, source.fetchDirect);
    // Posts enter it before every read: each kept copy would go unread.
    int versionReads = 0;
    const VersionedListCache::ReadVersion counted = [&] {
        ++versionReads;
        return ++version;
    };
    // The first round reads version 2, finds the kept list outdated and unread, and fetches
    // straight; the kDirectAfterWaste rounds after it go straight without asking for the version,
    // which is why versionReads ends at 1.
    for (int i = 0; i < VersionedListCache::kDirectAfterWaste + 1; ++i)
        EXPECT_EQ(cache.Get(ListKind::world, {}, 30, counted, source.fetch, source.fetchDirect).size(), 30u);
    EXPECT_EQ(source.fetches, 1);
    EXPECT_EQ(source.direct, VersionedListCache::kDirectAfterWaste + 1);
    EXPECT_EQ(versionReads, 1) << "a list fetched straight needs no version";
    // version goes from 2 to 3 here. This call keeps a list again and the next one reads it, the
    // only hit of the test.
    cache.Get(ListKind::world, {}, 30, At(++version), source.fetch, source.fetchDirect);
    cache.Get(ListKind::world, {}, 30, At(version), source.fetch, source.fetchDirect);
    EXPECT_EQ(source.fetches, 2) << "kept again once the pause is over";
    EXPECT_EQ(cache.Hits(), 1u);
}

TEST(SharedReads, ACallerGetsAReadBegunAfterItCameAndCallersMeanwhileShareOne) {
    SharedReads<std::uint64_t> reads;
    std::atomic<int> begun{0};
    std::promise<void> releaseFirst;
    std::shared_future<void> firstReleased = releaseFirst.get_future().share();
    std::promise<void> releaseSecond;
    std::shared_future<void> secondReleased = releaseSecond.get_future().share();
    const SharedReads<std::uint64_t>::Read read = [&]() -> std::uint64_t {
        const int mine = ++begun;
        (mine == 1 ? firstReleased : secondReleased).wait();
        return static_cast<std::uint64_t>(mine);
    };
    std::uint64_t first = 0;
    std::thread early([&] { first = reads.Get(read); });
    // Waits until the first read is running, so the callers below come too late to share it.
    while (begun == 0)
        std::this_thread::yield();
    // These come while the first read is under way: its value may predate them.
    std::vector<std::uint64_t> later(3);
    std::vector<std::thread> callers;
    for (auto& value : later)
        callers.emplace_back([&] { value = reads.Get(read); });
    // Gives the three callers time to queue up. One that came after the second read had begun
    // would need a third, and begun would be 3.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    releaseFirst.set_value();
    early.join();
    releaseSecond.set_value();
    for (auto& caller : callers)
        caller.join();
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(later, (std::vector<std::uint64_t>{2, 2, 2}));
    EXPECT_EQ(begun, 2);
}

TEST(SharedReads, UpToItsLimitCallersReadAtOnce) {
    SharedReads<std::uint64_t> reads(2);
    std::atomic<int> begun{0};
    std::atomic<int> overlapped{0};
    const SharedReads<std::uint64_t>::Read read = [&]() -> std::uint64_t {
        ++begun;
        // Each read waits (a while at most) for the other to begin.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (begun < 2 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        // If reads ran one by one, the first would give up after 2 seconds with begun at 1 and
        // only the second would count, leaving overlapped at 1.
        if (begun >= 2) ++overlapped;
        return 1;
    };
    std::thread other([&] { reads.Get(read); });
    reads.Get(read);
    other.join();
    EXPECT_EQ(overlapped, 2);
}

TEST(SharedReads, AFailedReadReachesItsCallersAndTheNextCallReadsAgain) {
    SharedReads<std::uint64_t> reads;
    EXPECT_THROW(reads.Get([]() -> std::uint64_t { throw std::runtime_error("gone"); }), std::runtime_error);
    // A failed read must not keep its place as the one under way, or this call could wait for
    // ever.
    EXPECT_EQ(reads.Get([] { return std::uint64_t{5}; }), 5u);
}

TEST(VersionedListCache, LongerListsGoStraightToTheDatabase) {
    VersionedListCache cache;
    VersionedSource source;
    cache.Get(ListKind::world, {}, 30, At(1), source.fetch, source.fetchDirect);
    EXPECT_EQ(cache.Get(ListKind::world, {}, VersionedListCache::kDepth + 1, At(1), source.fetch, source.fetchDirect).size(),
              static_cast<std::size_t>(VersionedListCache::kDepth));
    EXPECT_EQ(source.fetches, 1);
    EXPECT_EQ(source.direct, 1);
}

TEST(VersionedListCache, ReadersOfOneVersionShareOneFetch) {
    VersionedListCache cache;
    VersionedSource source;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::function<std::vector<ListRow>(std::uint64_t)> slow = [&](std::uint64_t version) {
        released.wait();
        return source.fetch(version);
    };
    std::vector<std::thread> readers;
    std::atomic<int> answered{0};
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            if (cache.Get(ListKind::wins, {}, 30, At(3), slow, source.fetchDirect).size() == 30u) ++answered;
        });
    }
    // Lets the readers gather on the one fetch. A reader that starts later finds the list kept
    // under version 3, so the count stays 1 either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.set_value();
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(answered, 4);
    EXPECT_EQ(source.fetches, 1);
}

TEST(VersionedListCache, AFailedFetchReachesItsReadersAndIsNotKept) {
    VersionedListCache cache;
    VersionedSource source;
    const std::function<std::vector<ListRow>(std::uint64_t)> failing = [](std::uint64_t) -> std::vector<ListRow> {
        throw std::runtime_error("gone");
    };
    EXPECT_THROW(cache.Get(ListKind::world, {}, 30, At(1), failing, source.fetchDirect), std::runtime_error);
    EXPECT_EQ(cache.Get(ListKind::world, {}, 30, At(1), source.fetch, source.fetchDirect).size(), 30u);
    // The failing function does not add to the count, so the 1 is the fetch that had to follow it:
    // the error was passed on, not kept as a list.
    EXPECT_EQ(source.fetches, 1);
    cache.DropAll();
    cache.Get(ListKind::world, {}, 30, At(1), source.fetch, source.fetchDirect);
    EXPECT_EQ(source.fetches, 2) << "nothing is kept past DropAll";
}

} // namespace
} // namespace tolvane::server
