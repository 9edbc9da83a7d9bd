#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::server {

// A player as the board holds them: the row of the players table.
struct BoardPlayer {
    std::string idUser;
    std::string name;
    std::string avatar;
    std::string country;
    std::int64_t score = 0;
    std::int64_t reached = 0; // when the best was reached (ReachStamp); earlier ranks first among equals
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    std::int64_t fails = 0;

    bool operator==(const BoardPlayer&) const = default;
};

// Every player and the three ranked lists, in memory. Not safe for concurrent use: its owner locks it
// (lists under a shared lock, changes under an exclusive one).
//
// Ranks are those of the database's lists: by score, higher first, then the earlier `reached`, then the
// id; the country list is the same order among one country's players; the wins list holds the players
// with at least one win, most wins first, then as the score list.
class MemoryBoard {
public:
    MemoryBoard();
    ~MemoryBoard();
    MemoryBoard(MemoryBoard&&) noexcept;
    MemoryBoard& operator=(MemoryBoard&&) noexcept;

    // Sets a player as given, replacing whatever the id held (a row read from the file, a loaded player).
    void Put(const BoardPlayer& player);

    // A post's effect: the higher of the stored and the posted score is kept (a raise takes `stamp` as
    // its `reached`), the latest name, avatar and country are taken, the counters are added. A new id
    // starts from the post, with `reached` = `stamp`. Returns false, changing nothing, when the post
    // would change nothing.
    bool Apply(const PlayerPost& post, std::int64_t stamp);

    // True when Apply would change nothing: the player is stored with this profile, a best at least as
    // high, and the post carries no counter.
    bool Unchanged(const PlayerPost& post) const;

    std::optional<BoardPlayer> Find(const std::string& idUser) const;

    // The first `limit` rows of each list (fewer when the list is shorter; none for a limit below 1).
    // The wins list's value is the win count, the others' the best score.
    std::vector<ListRow> TopByScore(int limit) const;
    std::vector<ListRow> TopByCountry(const std::string& country, int limit) const;
    std::vector<ListRow> TopByWins(int limit) const;

    std::size_t Size() const;
    void Clear();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tolvane::server
