#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tolvane::server {

// One player's post as the storage sees it: already checked and cleaned.
struct PlayerPost {
    std::string idUser;
    std::string name;
    std::string avatar;
    std::string country;
    std::int64_t score = 0;
    std::int64_t win = 0;
    std::int64_t lose = 0;
    std::int64_t fail = 0;
};

// One row of a ranked list. For the multiplayer list `value` is the win count, otherwise the best score.
struct ListRow {
    std::string name;
    std::string avatar;
    std::int64_t value = 0;

    bool operator==(const ListRow&) const = default;
};

enum class TaskKind { mission, challenge };

// The three top lists: by best score in the world or in one country, and by wins.
enum class ListKind { world, country, wins };

// One top list asked for: which one (`country` only for ListKind::country) and how many rows.
struct ListQuery {
    ListKind kind = ListKind::world;
    std::string country;
    int limit = 0;
};

// Called once when a queued post is stored, with nothing, or with why it was not.
using PostDone = std::function<void(std::exception_ptr failure)>;
// Called once with a list's rows, or with why there are none.
using ListDone = std::function<void(std::vector<ListRow> rows, std::exception_ptr failure)>;

// Everything the score server keeps. Implementations are safe to call from many threads at once; a
// call either completes or throws StorageError and leaves nothing half-written.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Stores a post: keeps the higher of the stored and the posted score, takes the latest name, avatar
    // and country, and adds the counters to the stored ones.
    virtual void Post(const PlayerPost& post) = 0;

    // True when the store takes this post into a queue of its own, so that PostLater returns at once and
    // no thread waits for the post to be stored.
    virtual bool QueuesPost(const PlayerPost& /*post*/) const { return false; }
    // Post without waiting: `done` runs once the post is stored or has failed, on one of the store's
    // threads (or on this one, at once, when there is nothing to wait for). It must not throw. Stores
    // without a queue store the post here, before returning.
    virtual void PostLater(const PlayerPost& post, PostDone done) {
        try {
            Post(post);
        } catch (...) {
            done(std::current_exception());
            return;
        }
        done(nullptr);
    }

    // Rows best first. Equal scores keep the order in which the players reached them (earlier first),
    // then the order of their ids, so a list never shuffles between two fetches.
    virtual std::vector<ListRow> TopByScore(int limit) = 0;
    virtual std::vector<ListRow> TopByCountry(const std::string& country, int limit) = 0;
    // Players with at least one win, most wins first (ties: higher score, then as above).
    virtual std::vector<ListRow> TopByWins(int limit) = 0;

    // The list a query names, from the three above.
    std::vector<ListRow> Top(const ListQuery& query) {
        switch (query.kind) {
        case ListKind::world:
            return TopByScore(query.limit);
        case ListKind::country:
            return TopByCountry(query.country, query.limit);
        case ListKind::wins:
            break;
        }
        return TopByWins(query.limit);
    }

    // True when the store answers lists on threads of its own, so that ListLater returns at once and no
    // thread waits for the database (a store whose lists need a round trip each).
    virtual bool QueuesLists() const { return false; }
    // A list without waiting: `done` runs once with the rows or the failure, on one of the store's
    // threads (or on this one, before returning, for stores that do not queue lists). It must not throw.
    virtual void ListLater(const ListQuery& query, ListDone done) {
        std::vector<ListRow> rows;
        try {
            rows = Top(query);
        } catch (...) {
            done({}, std::current_exception());
            return;
        }
        done(std::move(rows), nullptr);
    }

    // Bulk path for seeding and restores: each row replaces whatever its id held, counters included.
    virtual void LoadPlayers(std::span<const PlayerPost> players) = 0;

    // The task records of one kind, in their stored order.
    virtual std::vector<std::string> Tasks(TaskKind kind) = 0;
    // Replaces the whole set of one kind in one transaction.
    virtual void ReplaceTasks(TaskKind kind, std::span<const std::string> records) = 0;
    // Stores `records` only when the kind holds none yet; returns whether it did.
    virtual bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) = 0;
};

} // namespace tolvane::server
