#pragma once

#include "storage/ReachStamp.h"
#include "storage/ScoreStore.h"
#include "storage/board/MemoryBoard.h"
#include "storage/sqlite/SqliteSession.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tolvane::server {

// What both ways of keeping a SQLite file do to its rows, on one connection. WritePostRow runs inside the
// caller's transaction; the other writes are each a transaction of their own.

// One post: the player's row after it as the posting rules make it (see ScoreStore::Post), with `stamp`
// as `reached` when the post raises the best. False when the post changed nothing. A repeat of an id
// later in the same transaction reads what this one wrote.
bool WritePostRow(SqliteSession& session, const PlayerPost& post, std::int64_t stamp);

// Each player replaces whatever its id held, counters included, with a stamp of its own, in one
// transaction with a page cache big enough for a load; returns the stamps, in the players' order.
std::vector<std::int64_t> WriteLoadedRows(SqliteSession& session, std::span<const PlayerPost> players,
                                          ReachStamp& stamps);

// The ranked lists, straight from the file's indexes.
std::vector<ListRow> ReadTopByScore(SqliteSession& session, int limit);
std::vector<ListRow> ReadTopByCountry(SqliteSession& session, const std::string& country, int limit);
std::vector<ListRow> ReadTopByWins(SqliteSession& session, int limit);

// Every player of the file, in no particular order.
void ReadEveryPlayer(SqliteSession& session, const std::function<void(const BoardPlayer&)>& take);

std::vector<std::string> ReadTasks(SqliteSession& session, TaskKind kind);
// Replaces the kind's whole set.
void ReplaceTaskRows(SqliteSession& session, TaskKind kind, std::span<const std::string> records);
// False, writing nothing, when the kind already holds tasks.
bool SeedTaskRowsIfEmpty(SqliteSession& session, TaskKind kind, std::span<const std::string> records);

// The stamp of the last logged post the file took in (0: none yet).
std::int64_t ReadFoldedThrough(SqliteSession& session);
void WriteFoldedThrough(SqliteSession& session, std::int64_t stamp);

// Changes the file had from any connection: moves when another connection commits.
std::int64_t ReadDataVersion(SqliteSession& session);

} // namespace tolvane::server
