#include "storage/sqlite/SqliteStore.h"

#include "storage/ConnectionPool.h"
#include "storage/ReachStamp.h"
#include "storage/sqlite/SqliteHandle.h"
#include "storage/TaskKindName.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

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
)sql";

// A lower post never lowers the best score, and the moment of reaching it only moves when it rises.
// A post that changes nothing (the same best posted again at the next run) writes nothing.
constexpr const char* kPost = R"sql(
INSERT INTO players (id_user, name, avatar, country, score, reached, wins, loses, fails)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
ON CONFLICT (id_user) DO UPDATE SET
    name = excluded.name, avatar = excluded.avatar, country = excluded.country,
    reached = CASE WHEN excluded.score > score THEN excluded.reached ELSE reached END,
    score = MAX(score, excluded.score),
    wins = wins + excluded.wins, loses = loses + excluded.loses, fails = fails + excluded.fails
WHERE excluded.score > score OR excluded.name IS NOT name OR excluded.avatar IS NOT avatar
   OR excluded.country IS NOT country OR excluded.wins + excluded.loses + excluded.fails > 0
)sql";

constexpr const char* kLoad = R"sql(
INSERT OR REPLACE INTO players (id_user, name, avatar, country, score, reached, wins, loses, fails)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
)sql";

constexpr const char* kCacheSize = "PRAGMA cache_size = -16384";

constexpr const char* kTopByScore =
    "SELECT name, avatar, score FROM players ORDER BY score DESC, reached, id_user LIMIT ?1";
constexpr const char* kTopByCountry = "SELECT name, avatar, score FROM players WHERE country = ?1 "
                                      "ORDER BY score DESC, reached, id_user LIMIT ?2";
constexpr const char* kTopByWins = "SELECT name, avatar, wins FROM players WHERE wins > 0 "
                                   "ORDER BY wins DESC, score DESC, reached, id_user LIMIT ?1";
constexpr const char* kTasks = "SELECT record FROM tasks WHERE kind = ?1 ORDER BY position";
constexpr const char* kTaskCount = "SELECT COUNT(*) FROM tasks WHERE kind = ?1";
constexpr const char* kDeleteTasks = "DELETE FROM tasks WHERE kind = ?1";
constexpr const char* kInsertTask = "INSERT INTO tasks (kind, position, record) VALUES (?1, ?2, ?3)";

// One worker's connection with its statements prepared once.
class Session {
public:
    explicit Session(const std::string& path)
        : db_(Configure(path)), post(db_.Raw(), kPost), topByScore(db_.Raw(), kTopByScore),
          topByCountry(db_.Raw(), kTopByCountry), topByWins(db_.Raw(), kTopByWins), tasks(db_.Raw(), kTasks),
          taskCount(db_.Raw(), kTaskCount), deleteTasks(db_.Raw(), kDeleteTasks),
          insertTask(db_.Raw(), kInsertTask) {}

    bool Healthy() const { return true; }
    SqliteDatabase& Db() { return db_; }

private:
    static SqliteDatabase Configure(const std::string& path) {
        SqliteDatabase db(path);
        db.Execute("PRAGMA busy_timeout = 5000");
        db.Execute("PRAGMA synchronous = NORMAL");
        // Reads go through a shared memory map rather than a small cache per connection.
        db.Execute("PRAGMA mmap_size = 1073741824");
        db.Execute(kCacheSize);
        // Checkpoints are the background thread's job; this only bounds the log should it fall behind.
        db.Execute("PRAGMA wal_autocheckpoint = 20000");
        db.Execute("PRAGMA journal_size_limit = 67108864");
        return db;
    }

    SqliteDatabase db_;

public:
    SqliteStatement post, topByScore, topByCountry, topByWins, tasks, taskCount, deleteTasks, insertTask;
};

std::vector<ListRow> ReadRows(SqliteStatement& query) {
    std::vector<ListRow> rows;
    while (query.Step())
        rows.push_back(ListRow{query.Text(0), query.Text(1), query.Int(2)});
    query.Reset();
    return rows;
}

void InsertTasks(Session& session, TaskKind kind, std::span<const std::string> records) {
    std::int64_t position = 0;
    for (const auto& record : records) {
        session.insertTask.Reset();
        session.insertTask.Bind(1, TaskKindName(kind)).Bind(2, position++).Bind(3, record).Run();
    }
}

class SqliteStore final : public ScoreStore {
public:
    SqliteStore(const std::string& path, std::size_t connections)
        : pool_(connections, [path] { return std::make_unique<Session>(path); }) {
        CreateSchema(path);
        writer_ = std::make_unique<Session>(path);
        checkpointer_ =
            std::jthread([this, path](std::stop_token stop) { CheckpointEveryMoment(path, stop); });
    }

    ~SqliteStore() override {
        checkpointer_.request_stop();
        wake_.notify_all();
    }

    // Group commit: posts that arrive while another batch is being written wait together, and the
    // first of them to get the writer writes them all in one transaction. Each post is answered only
    // once its batch has committed; a failing batch fails every post in it and leaves none behind.
    void Post(const PlayerPost& post) override {
        PendingPost mine{&post, stamp_.Next(), false, nullptr};
        {
            std::lock_guard queue(queueLock_);
            queue_.push_back(&mine);
        }
        std::lock_guard writing(writeLock_);
        std::vector<PendingPost*> batch;
        {
            std::lock_guard queue(queueLock_);
            if (!mine.done) batch.swap(queue_);
        }
        if (!batch.empty()) WriteBatch(batch);
        std::lock_guard queue(queueLock_);
        if (mine.error) std::rethrow_exception(mine.error);
    }

    std::vector<ListRow> TopByScore(int limit) override {
        auto session = pool_.Acquire();
        session->topByScore.Reset();
        session->topByScore.Bind(1, std::int64_t{limit});
        return ReadRows(session->topByScore);
    }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        auto session = pool_.Acquire();
        session->topByCountry.Reset();
        session->topByCountry.Bind(1, country).Bind(2, std::int64_t{limit});
        return ReadRows(session->topByCountry);
    }

    std::vector<ListRow> TopByWins(int limit) override {
        auto session = pool_.Acquire();
        session->topByWins.Reset();
        session->topByWins.Bind(1, std::int64_t{limit});
        return ReadRows(session->topByWins);
    }

    void LoadPlayers(std::span<const PlayerPost> players) override {
        std::lock_guard writing(writeLock_);
        Session* session = writer_.get();
        SqliteStatement load(session->Db().Raw(), kLoad);
        // The indexes of a big load do not fit the usual cache; a larger one for the load saves most
        // of its page writes.
        session->Db().Execute("PRAGMA cache_size = -524288");
        try {
            SqliteTransaction transaction(session->Db(), true);
            for (const auto& player : players) {
                load.Reset();
                load.Bind(1, player.idUser)
                    .Bind(2, player.name)
                    .Bind(3, player.avatar)
                    .Bind(4, player.country);
                load.Bind(5, player.score).Bind(6, stamp_.Next()).Bind(7, player.win).Bind(8, player.lose);
                load.Bind(9, player.fail).Run();
            }
            transaction.Commit();
        } catch (...) {
            session->Db().Execute(kCacheSize);
            throw;
        }
        session->Db().Execute(kCacheSize);
    }

    std::vector<std::string> Tasks(TaskKind kind) override {
        auto session = pool_.Acquire();
        auto& query = session->tasks;
        query.Reset();
        query.Bind(1, TaskKindName(kind));
        std::vector<std::string> records;
        while (query.Step())
            records.push_back(query.Text(0));
        query.Reset();
        return records;
    }

    void ReplaceTasks(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard writing(writeLock_);
        Session* session = writer_.get();
        SqliteTransaction transaction(session->Db(), true);
        session->deleteTasks.Reset();
        session->deleteTasks.Bind(1, TaskKindName(kind)).Run();
        InsertTasks(*session, kind, records);
        transaction.Commit();
    }

    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard writing(writeLock_);
        Session* session = writer_.get();
        SqliteTransaction transaction(session->Db(), true);
        auto& count = session->taskCount;
        count.Reset();
        count.Bind(1, TaskKindName(kind));
        const std::int64_t existing = count.Step() ? count.Int(0) : 0;
        count.Reset();
        if (existing > 0) return false;
        InsertTasks(*session, kind, records);
        transaction.Commit();
        return true;
    }

private:
    struct PendingPost {
        const PlayerPost* post;
        std::int64_t stamp;
        bool done = false;
        std::exception_ptr error;
    };

    // Called with the writer held.
    void WriteBatch(const std::vector<PendingPost*>& batch) {
        std::exception_ptr error;
        try {
            auto& statement = writer_->post;
            SqliteTransaction transaction(writer_->Db(), true);
            for (const auto* pending : batch) {
                const auto& post = *pending->post;
                statement.Reset();
                statement.Bind(1, post.idUser).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
                statement.Bind(5, post.score).Bind(6, pending->stamp).Bind(7, post.win).Bind(8, post.lose);
                statement.Bind(9, post.fail).Run();
            }
            transaction.Commit();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard queue(queueLock_);
        for (auto* pending : batch) {
            pending->done = true;
            pending->error = error;
        }
    }

    // Copies the write-ahead log back into the database on a thread of its own, a few times a second,
    // so that a post never waits for a checkpoint. Passive: it neither blocks nor waits for anyone.
    void CheckpointEveryMoment(const std::string& path, std::stop_token stop) {
        try {
            SqliteDatabase db(path);
            db.Execute("PRAGMA busy_timeout = 5000");
            std::mutex sleeping;
            std::unique_lock lock(sleeping);
            while (!stop.stop_requested()) {
                wake_.wait_for(lock, stop, std::chrono::milliseconds(200), [] { return false; });
                db.Execute("PRAGMA wal_checkpoint(PASSIVE)");
            }
        } catch (const std::exception&) {
            // The writers' own automatic checkpoints still keep the log in bounds.
        }
    }

    static void CreateSchema(const std::string& path) {
        // A connection of its own: the pooled sessions prepare statements against these tables.
        SqliteDatabase db(path);
        db.Execute("PRAGMA busy_timeout = 5000");
        db.Execute("PRAGMA journal_mode = WAL");
        SqliteTransaction transaction(db, true);
        db.Execute(kSchema);
        transaction.Commit();
    }

    ReachStamp stamp_;
    // SQLite takes one writer at a time, so every write goes through one connection of its own and
    // writers queue here: they never meet in the busy handler, whose sleeps would stretch the slowest
    // replies, and never hold a reader's connection while they wait. The busy timeout still covers
    // other processes (an import while the server runs).
    std::mutex writeLock_;
    std::unique_ptr<Session> writer_;
    std::mutex queueLock_;
    std::vector<PendingPost*> queue_; // posts waiting for the writer
    ConnectionPool<Session> pool_;    // readers
    std::condition_variable_any wake_;
    std::jthread checkpointer_; // last: stops before the pool closes
};

} // namespace

std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections) {
    return std::make_unique<SqliteStore>(path, connections);
}

} // namespace tolvane::server
