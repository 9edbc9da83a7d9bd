/*
 * Serves top lists from memory as long as the version a reader finds is not newer than the one
 * they were fetched under. Get goes through its choices in turn: a slot marked for direct
 * fetching, a kept or running fetch to share, and else a fetch of its own. mutex_ guards the map
 * and the entries but is let go for each database call, so a slow fetch of one list does not hold
 * up readers of another.
 */
#include "storage/ListCache.h"

#include <algorithm>

namespace tolvane::server {

namespace {

std::vector<ListRow> Prefix(const std::vector<ListRow>& rows, int limit) {
    const auto count = std::min(rows.size(), static_cast<std::size_t>(std::max(limit, 0)));
    return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count)};
}

} // namespace

std::vector<ListRow> VersionedListCache::Get(ListKind kind, const std::string& country, int limit,
                                             const ReadVersion& readVersion,
                                             const std::function<std::vector<ListRow>(std::uint64_t)>& fetch,
                                             const FetchDirect& direct) {
    if (limit > kDepth) return direct(limit);
    const auto key = std::pair{kind, kind == ListKind::country ? country : std::string()};
    {
        std::unique_lock lock(mutex_);
        // Tested before readVersion, so a list on direct fetches costs no version read.
        if (const auto found = entries_.find(key); found != entries_.end() && found->second.direct > 0) {
            --found->second.direct;
            lock.unlock();
            return direct(limit);
        }
    }
    const auto version = readVersion();
    std::shared_ptr<Entry> mine;
    {
        std::unique_lock lock(mutex_);
        auto found = entries_.find(key);
        if (found != entries_.end() && found->second.entry && found->second.entry->version >= version) {
            // Kept, or being fetched, under this version or a later one.
            const auto entry = found->second.entry;
            // The local shared_ptr keeps the entry alive even if it is replaced or dropped from
            // the map during the wait.
            fetched_.wait(lock, [&] { return entry->ready; });
            if (entry->error) std::rethrow_exception(entry->error);
            ++hits_;
            ++entry->hits;
            return Prefix(entry->rows, limit);
        }
        // Slots are removed only by DropAll, so new countries stop getting one once the map holds
        // 1026; they are fetched directly.
        if (found == entries_.end() && kind == ListKind::country && entries_.size() >= kMaxCountries + 2) {
            lock.unlock();
            return direct(limit);
        }
        auto& slot = entries_[key];
        if (slot.entry && slot.entry->ready && slot.entry->hits == 0) {
            slot.entry.reset();
            // The kept copy went stale unread. This miss is fetched directly, and so are the next
            // 32.
            slot.direct = kDirectAfterWaste;
            lock.unlock();
            return direct(limit);
        }
        mine = std::make_shared<Entry>();
        mine->version = version;
        slot.entry = mine;
    }
    std::vector<ListRow> rows;
    try {
        rows = fetch(version);
    } catch (...) {
        std::lock_guard lock(mutex_);
        mine->error = std::current_exception();
        // Set on failure too, or the readers waiting on this entry would never stop waiting.
        mine->ready = true;
        // The next reader tries again.
        if (const auto found = entries_.find(key); found != entries_.end() && found->second.entry == mine) {
            // A reader of a newer version may have put its own entry in the slot, and that one
            // must stay.
            found->second.entry.reset();
        }
        fetched_.notify_all();
        throw;
    }
    auto answer = Prefix(rows, limit);
    {
        std::lock_guard lock(mutex_);
        mine->rows = std::move(rows);
        mine->ready = true;
    }
    fetched_.notify_all();
    return answer;
}

std::optional<std::vector<ListRow>> VersionedListCache::Kept(ListKind kind, const std::string& country, int limit,
                                                             std::uint64_t version) {
    if (limit > kDepth) return std::nullopt;
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(std::pair{kind, kind == ListKind::country ? country : std::string()});
    if (found == entries_.end() || !found->second.entry) return std::nullopt;
    auto& entry = *found->second.entry;
    if (!entry.ready || entry.error || entry.version < version) return std::nullopt;
    ++hits_;
    ++entry.hits;
    return Prefix(entry.rows, limit);
}

// Fetches under way still finish and wake their waiters, but their rows are no longer found in the
// map. The counts of direct fetches still due are forgotten as well.
void VersionedListCache::DropAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::uint64_t VersionedListCache::Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

} // namespace tolvane::server
