/*
 * Carries posts, loads, lists and tasks between the program's structures and the file by binding
 * and stepping the session's prepared statements. Those statements are shared by every call on the
 * session, so each function resets one before binding it and again once its rows are read; a query
 * left unfinished would keep its read of the database open. One session therefore serves one call
 * at a time. Functions that change several rows together open an immediate transaction, while
 * WritePostRow and WriteFoldedThrough open none, so that a fold can commit both at once.
 */
#include "storage/sqlite/SqliteRows.h"

#include "storage/TaskKindName.h"

namespace tolvane::server {

namespace {

// Expects name, avatar and the value shown as columns 0 to 2. That value is the score in two of
// the lists and the wins in the third.
std::vector<ListRow> ReadRows(SqliteStatement& query) {
    std::vector<ListRow> rows;
    while (query.Step())
        rows.push_back(ListRow{query.Text(0), query.Text(1), query.Int(2)});
    query.Reset();
    return rows;
}

// A missing row reads as 0, which is how a file that never took in a logged post answers
// ReadFoldedThrough.
std::int64_t ReadOneInt(SqliteStatement& query) {
    query.Reset();
    const std::int64_t value = query.Step() ? query.Int(0) : 0;
    query.Reset();
    return value;
}

// Positions run from 0 in the order of the span, which ReadTasks gives back. Kind and position
// form the primary key, so the kind must be empty beforehand or the insert fails.
void InsertTasks(SqliteSession& session, TaskKind kind, std::span<const std::string> records) {
    std::int64_t position = 0;
    for (const auto& record : records) {
        session.insertTask.Reset();
        session.insertTask.Bind(1, TaskKindName(kind)).Bind(2, position++).Bind(3, record).Run();
    }
}

} // namespace

bool WritePostRow(SqliteSession& session, const PlayerPost& post, std::int64_t stamp) {
    auto& find = session.find;
    find.Reset();
    find.Bind(1, post.idUser);
    if (!find.Step()) {
        find.Reset();
        auto& insert = session.insert;
        insert.Reset();
        insert.Bind(1, post.idUser).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
        insert.Bind(5, post.score).Bind(6, stamp).Bind(7, post.win).Bind(8, post.lose).Bind(9, post.fail);
        insert.Run();
        return true;
    }
    // Column 4, `reached`, is skipped: it is only ever replaced, never compared.
    const std::int64_t score = find.Int(3);
    const std::int64_t wins = find.Int(5);
    const std::int64_t loses = find.Int(6);
    const std::int64_t fails = find.Int(7);
    // Bits in the order of kUpdatedColumns.
    const bool raised = post.score > score;
    // Score and stamp change together, and only for a strictly higher score, so a tie keeps the
    // earlier stamp and its place in the lists. With 900 points and 4 wins stored, a post of 950
    // with one win and the same profile gives 8 + 16 + 32 = 56.
    const unsigned columns = (find.Text(0) != post.name ? 1u : 0u) | (find.Text(1) != post.avatar ? 2u : 0u) |
                             (find.Text(2) != post.country ? 4u : 0u) | (raised ? 8u | 16u : 0u) |
                             (post.win != 0 ? 32u : 0u) | (post.lose != 0 ? 64u : 0u) |
                             (post.fail != 0 ? 128u : 0u);
    find.Reset();
    if (columns == 0) return false;
    auto& update = session.Update(columns);
    update.Reset();
    update.Bind(1, post.idUser);
    // The bindings must follow the order in which Update numbers the set columns. For mask 56 that
    // is ?2 = 950, ?3 = the stamp and ?4 = 4 + 1 = 5.
    int parameter = 2;
    if (columns & 1u) update.Bind(parameter++, post.name);
    if (columns & 2u) update.Bind(parameter++, post.avatar);
    if (columns & 4u) update.Bind(parameter++, post.country);
    if (raised) {
        update.Bind(parameter++, post.score);
        update.Bind(parameter++, stamp);
    }
    // A post's counters are increments, so writing the same post twice would count it twice.
    if (columns & 32u) update.Bind(parameter++, wins + post.win);
    if (columns & 64u) update.Bind(parameter++, loses + post.lose);
    if (columns & 128u) update.Bind(parameter++, fails + post.fail);
    update.Run();
    return true;
}

std::vector<std::int64_t> WriteLoadedRows(SqliteSession& session, std::span<const PlayerPost> players,
                                          ReachStamp& stamps) {
    auto& load = session.load;
    std::vector<std::int64_t> used;
    used.reserve(players.size());
    session.UseBulkCache(true);
    try {
        SqliteTransaction transaction(session.Db(), true);
        for (const auto& player : players) {
            // Each entry takes a stamp, even when an id occurs twice; the later entry then
            // replaces the earlier row.
            used.push_back(stamps.Next());
            load.Reset();
            load.Bind(1, player.idUser).Bind(2, player.name).Bind(3, player.avatar).Bind(4, player.country);
            load.Bind(5, player.score).Bind(6, used.back()).Bind(7, player.win).Bind(8, player.lose);
            load.Bind(9, player.fail).Run();
        }
        transaction.Commit();
    } catch (...) {
        // The transaction has left its scope by now, so the rollback is done before the cache
        // shrinks.
        session.UseBulkCache(false);
        throw;
    }
    session.UseBulkCache(false);
    return used;
}

std::vector<ListRow> ReadTopByScore(SqliteSession& session, int limit) {
    session.topByScore.Reset();
    // SQLite takes a negative limit as no limit.
    session.topByScore.Bind(1, std::int64_t{limit});
    return ReadRows(session.topByScore);
}

std::vector<ListRow> ReadTopByCountry(SqliteSession& session, const std::string& country, int limit) {
    session.topByCountry.Reset();
    session.topByCountry.Bind(1, country).Bind(2, std::int64_t{limit});
    return ReadRows(session.topByCountry);
}

std::vector<ListRow> ReadTopByWins(SqliteSession& session, int limit) {
    session.topByWins.Reset();
    session.topByWins.Bind(1, std::int64_t{limit});
    return ReadRows(session.topByWins);
}

void ReadEveryPlayer(SqliteSession& session, const std::function<void(const BoardPlayer&)>& take) {
    auto& query = session.allPlayers;
    query.Reset();
    BoardPlayer player;
    while (query.Step()) {
        player.idUser = query.Text(0);
        player.name = query.Text(1);
        player.avatar = query.Text(2);
        player.country = query.Text(3);
        player.score = query.Int(4);
        player.reached = query.Int(5);
        player.wins = query.Int(6);
        player.loses = query.Int(7);
        player.fails = query.Int(8);
        // The same object is refilled for each row, so `take` must copy what it wants to keep. The
        // query is still open here, so `take` must not run allPlayers itself.
        take(player);
    }
    query.Reset();
}

std::vector<std::string> ReadTasks(SqliteSession& session, TaskKind kind) {
    auto& query = session.tasks;
    query.Reset();
    query.Bind(1, TaskKindName(kind));
    std::vector<std::string> records;
    while (query.Step())
        records.push_back(query.Text(0));
    query.Reset();
    return records;
}

void ReplaceTaskRows(SqliteSession& session, TaskKind kind, std::span<const std::string> records) {
    // Delete and inserts commit together: a failure leaves the old set, and other connections
    // never see a half-filled one. No records at all leaves the kind empty.
    SqliteTransaction transaction(session.Db(), true);
    session.deleteTasks.Reset();
    session.deleteTasks.Bind(1, TaskKindName(kind)).Run();
    InsertTasks(session, kind, records);
    transaction.Commit();
}

bool SeedTaskRowsIfEmpty(SqliteSession& session, TaskKind kind, std::span<const std::string> records) {
    // The write lock comes before the count, so two processes starting together cannot both find
    // the kind empty and seed it.
    SqliteTransaction transaction(session.Db(), true);
    auto& count = session.taskCount;
    count.Reset();
    count.Bind(1, TaskKindName(kind));
    const std::int64_t existing = count.Step() ? count.Int(0) : 0;
    count.Reset();
    // Leaving without Commit rolls back, which ends the transaction and gives up the lock.
    if (existing > 0) return false;
    InsertTasks(session, kind, records);
    transaction.Commit();
    return true;
}

std::int64_t ReadFoldedThrough(SqliteSession& session) {
    return ReadOneInt(session.foldedThrough);
}

// Belongs in the same transaction as the posts it covers: if only one of the two were kept, a
// restart would count posts twice or skip them.
void WriteFoldedThrough(SqliteSession& session, std::int64_t stamp) {
    session.setFoldedThrough.Reset();
    session.setFoldedThrough.Bind(1, stamp).Run();
}

// The connection's own commits do not move this number, and values are comparable only when read
// on the same connection.
std::int64_t ReadDataVersion(SqliteSession& session) {
    return ReadOneInt(session.dataVersion);
}

} // namespace tolvane::server
