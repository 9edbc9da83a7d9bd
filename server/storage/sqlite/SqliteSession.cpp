#include "storage/sqlite/SqliteSession.h"

#include <algorithm>
#include <fmt/format.h>

namespace tolvane::server {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id_user TEXT PRIMARY KEY,
    name    TEXT NOT NULL,
    avatar  TEXT NOT NULL,
    country TEXT NOT NULL,
    score   INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    wins    INTEGER NOT NULL DEFAULT 0,
    loses   INTEGER NOT NULL DEFAULT 0,
    fails   INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
-- The lists read their rows from these indexes alone (they carry name and avatar too), so a list of 30
-- touches a page or two instead of 30 rows scattered over the table.
CREATE INDEX IF NOT EXISTS players_top_score ON players (score DESC, reached, id_user, name, avatar);
CREATE INDEX IF NOT EXISTS players_top_country ON players (country, score DESC, reached, id_user, name, avatar);
CREATE INDEX IF NOT EXISTS players_top_wins ON players (wins DESC, score DESC, reached, id_user, name, avatar)
    WHERE wins > 0;
CREATE TABLE IF NOT EXISTS tasks (
    kind     TEXT NOT NULL,
    position INTEGER NOT NULL,
    record   TEXT NOT NULL,
    PRIMARY KEY (kind, position)
) WITHOUT ROWID;
-- The stamp of the last logged post the file holds: the server keeps its players in memory and logs
-- each post beside the file, and the file takes the logged posts in now and then; posts logged up to
-- this stamp are in the file and are not taken in again after a restart.
CREATE TABLE IF NOT EXISTS post_log (
    id             INTEGER PRIMARY KEY CHECK (id = 1),
    folded_through INTEGER NOT NULL
);
)sql";

// A post reads its player first and then writes only the columns it changes: SQLite rewrites an
// index's entry whenever a statement sets a column the index holds, even to the same value, and each
// rewrite moves an entry between two pages of the index. A loss or a failure changes a counter no index
// holds; a win changes the wins index alone; only a new best or a new profile moves entries of the
// score and country lists.
constexpr const char* kFind = "SELECT name, avatar, country, score, reached, wins, loses, fails FROM players "
                              "WHERE id_user = ?1";
constexpr const char* kInsert = R"sql(
INSERT INTO players (id_user, name, avatar, country, score, reached, wins, loses, fails)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
)sql";

constexpr const char* kPageSizePragma = "PRAGMA page_size = 1024";

constexpr const char* kLoad = R"sql(
INSERT OR REPLACE INTO players (id_user, name, avatar, country, score, reached, wins, loses, fails)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
)sql";

// The lists: name, avatar and the value shown.
constexpr const char* kTopByScore = "SELECT name, avatar, score FROM players "
                                    "ORDER BY score DESC, reached, id_user LIMIT ?1";
constexpr const char* kTopByCountry = "SELECT name, avatar, score FROM players "
                                      "WHERE country = ?1 ORDER BY score DESC, reached, id_user LIMIT ?2";
constexpr const char* kTopByWins = "SELECT name, avatar, wins FROM players WHERE wins > 0 "
                                   "ORDER BY wins DESC, score DESC, reached, id_user LIMIT ?1";
constexpr const char* kAllPlayers = "SELECT id_user, name, avatar, country, score, reached, wins, loses, fails "
                                    "FROM players";
constexpr const char* kFoldedThrough = "SELECT folded_through FROM post_log WHERE id = 1";
constexpr const char* kSetFoldedThrough = "INSERT OR REPLACE INTO post_log (id, folded_through) VALUES (1, ?1)";
constexpr const char* kTasks = "SELECT record FROM tasks WHERE kind = ?1 ORDER BY position";
constexpr const char* kTaskCount = "SELECT COUNT(*) FROM tasks WHERE kind = ?1";
constexpr const char* kDeleteTasks = "DELETE FROM tasks WHERE kind = ?1";
constexpr const char* kInsertTask = "INSERT INTO tasks (kind, position, record) VALUES (?1, ?2, ?3)";

SqliteDatabase Configure(const std::string& path, std::int64_t cacheKiB) {
    SqliteDatabase db(path);
    db.Execute("PRAGMA busy_timeout = 5000");
    db.Execute("PRAGMA synchronous = NORMAL");
    // No memory map: every connection would map the file again each time it grows, and the resulting
    // address-space churn across all worker threads costs far more than plain reads.
    db.Execute("PRAGMA mmap_size = 0");
    db.Execute(fmt::format("PRAGMA cache_size = -{}", cacheKiB).c_str());
    // The store copies the log back into the file itself, when it has written (see SqliteStore), never
    // in the middle of a reader's call.
    db.Execute("PRAGMA wal_autocheckpoint = 0");
    db.Execute("PRAGMA journal_size_limit = 268435456");
    return db;
}

} // namespace

void CreateSqliteSchema(const std::string& path) {
    SqliteDatabase db(path);
    db.Execute("PRAGMA busy_timeout = 5000");
    // A post changes a row and a few index entries on pages of their own, and each changed page goes
    // whole into the log: smaller pages write fewer bytes per post. Takes effect on a new file only.
    db.Execute(kPageSizePragma);
    db.Execute("PRAGMA journal_mode = WAL");
    SqliteTransaction transaction(db, true);
    db.Execute(kSchema);
    transaction.Commit();
}

SqliteSession::SqliteSession(const std::string& path, std::int64_t cacheKiB)
    : db_(Configure(path, cacheKiB)), find(db_.Raw(), kFind), insert(db_.Raw(), kInsert), load(db_.Raw(), kLoad),
      topByScore(db_.Raw(), kTopByScore), topByCountry(db_.Raw(), kTopByCountry),
      topByWins(db_.Raw(), kTopByWins), tasks(db_.Raw(), kTasks), taskCount(db_.Raw(), kTaskCount),
      deleteTasks(db_.Raw(), kDeleteTasks), insertTask(db_.Raw(), kInsertTask),
      dataVersion(db_.Raw(), "PRAGMA data_version"), allPlayers(db_.Raw(), kAllPlayers),
      foldedThrough(db_.Raw(), kFoldedThrough), setFoldedThrough(db_.Raw(), kSetFoldedThrough), cacheKiB_(cacheKiB) {
}

SqliteStatement& SqliteSession::Update(unsigned columns) {
    auto& slot = updates_[columns];
    if (!slot) {
        // ?1 the id, then the set columns in the order of kUpdatedColumns.
        std::string sql = "UPDATE players SET ";
        int parameter = 2;
        for (std::size_t i = 0; i < kUpdatedColumns.size(); ++i) {
            if ((columns & (1u << i)) == 0) continue;
            if (parameter > 2) sql += ", ";
            sql += fmt::format("{} = ?{}", kUpdatedColumns[i], parameter++);
        }
        sql += " WHERE id_user = ?1";
        slot = std::make_unique<SqliteStatement>(db_.Raw(), sql);
    }
    return *slot;
}

void SqliteSession::UseBulkCache(bool bulk) {
    db_.Execute(fmt::format("PRAGMA cache_size = -{}", bulk ? std::max<std::int64_t>(cacheKiB_, 524288) : cacheKiB_)
                    .c_str());
}

} // namespace tolvane::server
