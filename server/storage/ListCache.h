#pragma once

#include "storage/ScoreStore.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::server {

// Values read from the database for callers that each need a read begun after they called. Up to
// `parallel` reads run at once; callers that find them all under way gather into the next read, which
// one of them begins as soon as a read ends, and share its value. So a crowd of callers costs at most
// `parallel` queries at a time, and each caller is woken once, by the read it waits for.
template <typename Value>
class SharedReads {
public:
    using Read = std::function<Value()>;

    explicit SharedReads(int parallel = 1) : parallel_(parallel < 1 ? 1 : parallel) {}

    Value Get(const Read& read) {
        std::unique_lock lock(mutex_);
        std::shared_ptr<Round> round;
        if (!gathering_ && reading_ < parallel_) {
            round = std::make_shared<Round>();
        } else {
            // A read not yet begun will begin after this caller came: join it.
            if (!gathering_) gathering_ = std::make_shared<Round>();
            round = gathering_;
            round->changed.wait(lock, [&] { return round->ended || (!round->begun && reading_ < parallel_); });
            if (!round->ended) gathering_.reset(); // this caller begins it; later callers gather anew
        }
        if (!round->ended) {
            round->begun = true;
            ++reading_;
            lock.unlock();
            Value value{};
            std::exception_ptr error;
            try {
                value = read();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            --reading_;
            round->value = std::move(value);
            round->error = error;
            round->ended = true;
            round->changed.notify_all();
            // A read may begin for those gathered meanwhile.
            if (gathering_) gathering_->changed.notify_one();
        }
        if (round->error) std::rethrow_exception(round->error);
        return round->value;
    }

private:
    // One read and the callers who share it.
    struct Round {
        std::condition_variable changed; // ended, or a read may begin
        bool begun = false;
        bool ended = false;
        Value value{};
        std::exception_ptr error;
    };

    const int parallel_;
    std::mutex mutex_;
    int reading_ = 0;
    std::shared_ptr<Round> gathering_; // the next read, not begun: callers who came while all were busy
};

// The top lists' answers kept under a version of the database's lists: a writer moves the version after
// committing anything that may enter a kept list and before it answers, and a reader reads the version
// before it asks for a list. A list is served from memory only to a reader that found the version it was
// fetched under (or an older one: the list was then fetched after that reader arrived).
//
// Readers that miss the same list under the same version share one fetch; a reader of a newer version
// starts its own, and the newer list replaces the older one. A list whose kept copy was replaced before
// anyone read it is fetched straight for its next kDirectAfterWaste misses: keeping costs the database
// more than fetching, and is worth it only for a list asked for again before posts enter it.
class VersionedListCache {
public:
    // Each list is kept this deep; a request for more goes to the database.
    static constexpr int kDepth = 100;
    static constexpr int kDirectAfterWaste = 32;
    // Fetches `limit` rows, not to be kept.
    using FetchDirect = std::function<std::vector<ListRow>(int limit)>;

    // Reads the version (`version`) only when the list may come from memory or be kept.
    using ReadVersion = std::function<std::uint64_t()>;

    std::vector<ListRow> Get(ListKind kind, const std::string& country, int limit, const ReadVersion& version,
                             const std::function<std::vector<ListRow>(std::uint64_t version)>& fetch,
                             const FetchDirect& direct);

    // The list's first `limit` rows when it is kept, fetched, under `version` or a later one; nothing
    // otherwise (not kept, or its fetch still under way): Get it then. Never waits.
    std::optional<std::vector<ListRow>> Kept(ListKind kind, const std::string& country, int limit,
                                             std::uint64_t version);

    // Forgets every list (after a failure, when the version itself may no longer be trusted).
    void DropAll();

    std::uint64_t Hits() const;

private:
    struct Entry {
        std::uint64_t version = 0;
        bool ready = false;
        std::exception_ptr error;
        std::vector<ListRow> rows;
        std::uint64_t hits = 0;
    };
    struct Slot {
        std::shared_ptr<Entry> entry;
        int direct = 0; // misses still to fetch straight
    };

    static constexpr std::size_t kMaxCountries = 1024;

    mutable std::mutex mutex_;
    std::condition_variable fetched_;
    std::map<std::pair<ListKind, std::string>, Slot, std::less<>> entries_;
    std::uint64_t hits_ = 0;
};

} // namespace tolvane::server
