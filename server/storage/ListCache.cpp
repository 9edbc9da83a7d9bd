#include "storage/ListCache.h"

#include <algorithm>

namespace tolvane::server {

namespace {

std::vector<ListRow> Prefix(const std::vector<RankedRow>& rows, int limit) {
    std::vector<ListRow> out;
    const auto count = std::min(rows.size(), static_cast<std::size_t>(std::max(limit, 0)));
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(rows[i].row);
    return out;
}

std::vector<ListRow> Prefix(const std::vector<ListRow>& rows, int limit) {
    const auto count = std::min(rows.size(), static_cast<std::size_t>(std::max(limit, 0)));
    return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count)};
}

} // namespace

bool ListCache::Enters(ListKind kind, const std::string& country, const std::vector<RankedRow>& rows,
                       const std::unordered_set<std::string>* ids, const StoredPlayer& player) {
    if (ids != nullptr ? ids->contains(player.idUser)
                       : std::any_of(rows.begin(), rows.end(),
                                     [&](const RankedRow& row) { return row.idUser == player.idUser; })) {
        return true;
    }
    if (kind == ListKind::country && player.country != country) return false;
    if (kind == ListKind::wins && player.wins <= 0) return false;
    if (rows.size() < static_cast<std::size_t>(kDepth)) return true;
    const auto& last = rows.back();
    if (kind == ListKind::wins) return player.wins > last.wins || (player.wins == last.wins && player.score >= last.score);
    return player.score >= last.score;
}

std::vector<ListRow> ListCache::Get(ListKind kind, const std::string& country, int limit, const Fetch& fetch) {
    if (limit > kDepth) {
        std::vector<ListRow> rows;
        for (auto& ranked : fetch(limit))
            rows.push_back(std::move(ranked.row));
        return rows;
    }
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        const Entry* entry = nullptr;
        if (kind == ListKind::world && world_) entry = &*world_;
        if (kind == ListKind::wins && wins_) entry = &*wins_;
        if (kind == ListKind::country) {
            if (const auto found = countries_.find(country); found != countries_.end()) entry = &found->second;
        }
        if (entry != nullptr) {
            ++hits_;
            return Prefix(entry->rows, limit);
        }
        ticket = sequence_;
    }
    auto rows = fetch(kDepth);
    auto answer = Prefix(rows, limit);
    std::lock_guard lock(mutex_);
    if (StillCurrent(kind, country, rows, ticket)) Keep(kind, country, std::move(rows));
    return answer;
}

bool ListCache::StillCurrent(ListKind kind, const std::string& country, const std::vector<RankedRow>& rows,
                             std::uint64_t ticket) const {
    if (sequence_ == ticket) return true;
    // Some change since the fetch began has fallen out of the log: it cannot be checked.
    if (log_.empty() || log_.front().sequence > ticket + 1) return false;
    for (auto change = log_.rbegin(); change != log_.rend() && change->sequence > ticket; ++change) {
        if (!change->player || Enters(kind, country, rows, nullptr, *change->player)) return false;
    }
    return true;
}

void ListCache::Keep(ListKind kind, const std::string& country, std::vector<RankedRow> rows) {
    Entry entry;
    for (const auto& row : rows)
        entry.ids.insert(row.idUser);
    entry.rows = std::move(rows);
    switch (kind) {
    case ListKind::world:
        world_ = std::move(entry);
        break;
    case ListKind::wins:
        wins_ = std::move(entry);
        break;
    case ListKind::country:
        if (countries_.size() >= kMaxCountries && !countries_.contains(country)) return;
        DropCountry(country);
        for (const auto& id : entry.ids)
            countryOfMember_.emplace(id, country);
        countries_.emplace(country, std::move(entry));
        break;
    }
}

void ListCache::DropCountry(const std::string& country) {
    const auto found = countries_.find(country);
    if (found == countries_.end()) return;
    for (const auto& id : found->second.ids) {
        auto [from, to] = countryOfMember_.equal_range(id);
        while (from != to) {
            from = from->second == country ? countryOfMember_.erase(from) : std::next(from);
        }
    }
    countries_.erase(found);
}

void ListCache::Changed(std::span<const StoredPlayer> players) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> leaving;
    for (const auto& player : players) {
        if (world_ && Enters(ListKind::world, {}, world_->rows, &world_->ids, player)) world_.reset();
        if (wins_ && Enters(ListKind::wins, {}, wins_->rows, &wins_->ids, player)) wins_.reset();
        // The lists the player is on (the one of a country they just left among them), then their own.
        leaving.clear();
        auto [from, to] = countryOfMember_.equal_range(player.idUser);
        for (; from != to; ++from)
            leaving.push_back(from->second);
        for (const auto& country : leaving)
            DropCountry(country);
        if (const auto own = countries_.find(player.country);
            own != countries_.end() &&
            Enters(ListKind::country, player.country, own->second.rows, &own->second.ids, player)) {
            DropCountry(player.country);
        }
        log_.push_back(Change{++sequence_, player});
        if (log_.size() > kLogSize) log_.pop_front();
    }
}

void ListCache::DropAll() {
    std::lock_guard lock(mutex_);
    world_.reset();
    wins_.reset();
    countries_.clear();
    countryOfMember_.clear();
    log_.push_back(Change{++sequence_, std::nullopt});
    if (log_.size() > kLogSize) log_.pop_front();
}

std::uint64_t SharedReads::Get(const Read& read) {
    std::unique_lock lock(mutex_);
    // Only a read begun from now on will do.
    const auto needed = started_ + 1;
    while (latest_ < needed) {
        if (reading_ >= parallel_) {
            done_.wait(lock);
            continue;
        }
        ++reading_;
        const auto mine = ++started_;
        lock.unlock();
        std::uint64_t value = 0;
        std::exception_ptr error;
        try {
            value = read();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        --reading_;
        // A read begun earlier that ends later has nothing to add.
        if (mine > latest_) {
            latest_ = mine;
            value_ = value;
            error_ = error;
        }
        done_.notify_all();
    }
    if (error_) std::rethrow_exception(error_);
    return value_;
}

std::vector<ListRow> VersionedListCache::Get(ListKind kind, const std::string& country, int limit,
                                             const ReadVersion& readVersion,
                                             const std::function<std::vector<ListRow>(std::uint64_t)>& fetch,
                                             const FetchDirect& direct) {
    if (limit > kDepth) return direct(limit);
    const auto key = std::pair{kind, kind == ListKind::country ? country : std::string()};
    {
        std::unique_lock lock(mutex_);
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
            fetched_.wait(lock, [&] { return entry->ready; });
            if (entry->error) std::rethrow_exception(entry->error);
            ++hits_;
            ++entry->hits;
            return Prefix(entry->rows, limit);
        }
        if (found == entries_.end() && kind == ListKind::country && entries_.size() >= kMaxCountries + 2) {
            lock.unlock();
            return direct(limit);
        }
        auto& slot = entries_[key];
        if (slot.entry && slot.entry->ready && slot.entry->hits == 0) {
            slot.entry.reset();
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
        mine->ready = true;
        // The next reader tries again.
        if (const auto found = entries_.find(key); found != entries_.end() && found->second.entry == mine) {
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

void VersionedListCache::DropAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::uint64_t VersionedListCache::Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

std::uint64_t ListCache::Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

} // namespace tolvane::server
