#include "storage/sqlite/SqliteStore.h"

#include "storage/ConnectionPool.h"
#include "storage/ListCache.h"
#include "storage/PostBatcher.h"
#include "storage/ReachStamp.h"
#include "storage/sqlite/SqliteSession.h"
#include "storage/TaskKindName.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace tolvane::server {

namespace {

// Readers touch the top of an index and a few rows; the operating system caches the rest.
constexpr std::int64_t kReaderCacheKiB = 16 * 1024;
// The log is copied back at least this often, and sooner once it holds this many pages.
constexpr auto kCheckpointEvery = std::chrono::milliseconds(200);
constexpr int kCheckpointPages = 32768;
// What is left for the writer's pause: a few milliseconds of copying.
constexpr int kCheckpointTail = 4096;
// A batch takes at most this many posts, so one commit never grows long.
constexpr std::size_t kMaxBatch = 512;

std::vector<RankedRow> ReadRanked(SqliteStatement& query) {
    std::vector<RankedRow> rows;
    while (query.Step()) {
        rows.push_back(RankedRow{ListRow{query.Text(0), query.Text(1), query.Int(2)}, query.Text(3), query.Int(5),
                                 query.Int(4), query.Int(2)});
    }
    query.Reset();
    return rows;
}

void InsertTasks(SqliteSession& session, TaskKind kind, std::span<const std::string> records) {
    std::int64_t position = 0;
    for (const auto& record : records) {
        session.insertTask.Reset();
        session.insertTask.Bind(1, TaskKindName(kind)).Bind(2, position++).Bind(3, record).Run();
    }
}

class SqliteStore final : public ScoreStore {
public:
    SqliteStore(const std::string& path, std::size_t connections, std::int64_t cacheMiB)
        : pool_(connections, [path] { return std::make_unique<SqliteSession>(path, kReaderCacheKiB); }) {
        CreateSqliteSchema(path);
        writer_ = std::make_unique<SqliteSession>(path, cacheMiB * 1024);
        sqlite3_wal_hook(writer_->Db().Raw(), &SqliteStore::LogGrew, this);
        dataVersion_ = DataVersion();
        checkpointer_ = std::make_unique<SqliteDatabase>(path);
        checkpointer_->Execute("PRAGMA busy_timeout = 5000");
        checkpointer_->Execute("PRAGMA wal_autocheckpoint = 0");
        batcher_ = std::make_unique<PostBatcher>(1, kMaxBatch,
                                                 [this](std::span<PendingPost* const> batch) { WriteBatch(batch); });
        checkpointThread_ = std::thread([this] { RunCheckpoints(); });
    }

    ~SqliteStore() override {
        // Every queued post is written before the writer goes; then the log is folded into the file.
        batcher_->Close();
        {
            std::lock_guard lock(checkpointMutex_);
            stopping_ = true;
        }
        checkpointWanted_.notify_all();
        checkpointThread_.join();
        sqlite3_wal_checkpoint_v2(writer_->Db().Raw(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

    void Post(const PlayerPost& post) override {
        if (IsUnchanged(post)) return;
        batcher_->Post(post);
    }

    std::vector<ListRow> TopByScore(int limit) override {
        return cache_.Get(ListKind::world, {}, limit, [&](int depth) {
            auto session = pool_.Acquire();
            session->topByScore.Reset();
            session->topByScore.Bind(1, std::int64_t{depth});
            return ReadRanked(session->topByScore);
        });
    }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        return cache_.Get(ListKind::country, country, limit, [&](int depth) {
            auto session = pool_.Acquire();
            session->topByCountry.Reset();
            session->topByCountry.Bind(1, country).Bind(2, std::int64_t{depth});
            return ReadRanked(session->topByCountry);
        });
    }

    std::vector<ListRow> TopByWins(int limit) override {
        return cache_.Get(ListKind::wins, {}, limit, [&](int depth) {
            auto session = pool_.Acquire();
            session->topByWins.Reset();
            session->topByWins.Bind(1, std::int64_t{depth});
            return ReadRanked(session->topByWins);
        });
    }

    void LoadPlayers(std::span<const PlayerPost> players) override {
        batcher_->Exclusive([&] {
            auto& load = writer_->load;
            writer_->UseBulkCache(true);
            try {
                SqliteTransaction transaction(writer_->Db(), true);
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
                writer_->UseBulkCache(false);
                cache_.DropAll();
                throw;
            }
            writer_->UseBulkCache(false);
            cache_.DropAll();
        });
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
        batcher_->Exclusive([&] {
            SqliteSession* session = writer_.get();
            SqliteTransaction transaction(session->Db(), true);
            session->deleteTasks.Reset();
            session->deleteTasks.Bind(1, TaskKindName(kind)).Run();
            InsertTasks(*session, kind, records);
            transaction.Commit();
        });
    }

    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        bool seeded = false;
        batcher_->Exclusive([&] {
            SqliteSession* session = writer_.get();
            SqliteTransaction transaction(session->Db(), true);
            auto& count = session->taskCount;
            count.Reset();
            count.Bind(1, TaskKindName(kind));
            const std::int64_t existing = count.Step() ? count.Int(0) : 0;
            count.Reset();
            if (existing > 0) return;
            InsertTasks(*session, kind, records);
            transaction.Commit();
            seeded = true;
        });
        return seeded;
    }

private:
    // Most posts repeat what is stored; they are answered from a reader without queueing for the writer.
    bool IsUnchanged(const PlayerPost& post) {
        if (post.win != 0 || post.lose != 0 || post.fail != 0) return false;
        auto session = pool_.Acquire();
        auto& query = session->unchanged;
        query.Reset();
        query.Bind(1, post.idUser)
            .Bind(2, post.score)
            .Bind(3, post.name)
            .Bind(4, post.avatar)
            .Bind(5, post.country);
        const bool found = query.Step();
        query.Reset();
        return found;
    }

    // On the writer thread: one transaction for the whole batch, then the lists the changed players
    // entered are dropped before any of the posts is answered.
    void WriteBatch(std::span<PendingPost* const> batch) {
        NoticeOtherWriters();
        changed_.clear();
        auto& statement = writer_->post;
        SqliteTransaction transaction(writer_->Db(), true);
        for (const auto* pending : batch) {
            const auto& post = *pending->post;
            statement.Reset();
            statement.Bind(1, post.idUser).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
            statement.Bind(5, post.score).Bind(6, pending->stamp).Bind(7, post.win).Bind(8, post.lose);
            statement.Bind(9, post.fail);
            while (statement.Step()) {
                changed_.push_back(StoredPlayer{statement.Text(0), statement.Text(1), statement.Int(2),
                                                statement.Int(3), statement.Int(4)});
            }
            statement.Reset();
        }
        transaction.Commit();
        cache_.Changed(changed_);
    }

    std::int64_t DataVersion() {
        auto& query = writer_->dataVersion;
        query.Reset();
        const std::int64_t version = query.Step() ? query.Int(0) : 0;
        query.Reset();
        return version;
    }

    // Another process (an import, a seeding) may have written the file: its changes are not known
    // row by row, so every kept list goes. On the writer's connection, whose own commits do not count.
    void NoticeOtherWriters() {
        const auto version = DataVersion();
        if (version != dataVersion_) {
            dataVersion_ = version;
            cache_.DropAll();
        }
    }

    static int LogGrew(void* self, sqlite3*, const char*, int pages) {
        if (pages >= kCheckpointPages) static_cast<SqliteStore*>(self)->checkpointWanted_.notify_one();
        return SQLITE_OK;
    }

    // Passive checkpoints copy what no reader still needs and never wait for anyone, on a thread of
    // their own. Under a steady stream of posts one never catches up with the writer, and the log only
    // starts again from its beginning once a checkpoint has copied all of it: so the thread repeats
    // them while each one shrinks what is left, and copies the last few pages while the writer pauses
    // between two batches. While idle, it also looks for other processes' writes at the same pace.
    void RunCheckpoints() {
        std::unique_lock lock(checkpointMutex_);
        while (!stopping_) {
            checkpointWanted_.wait_for(lock, kCheckpointEvery);
            if (stopping_) break;
            lock.unlock();
            int left = Checkpoint();
            for (int pass = 0; pass < 4 && left > kCheckpointTail; ++pass)
                left = Checkpoint();
            try {
                batcher_->Exclusive([&] {
                    if (left > 0) Checkpoint();
                    NoticeOtherWriters();
                });
            } catch (const std::exception&) {
                // The next round tries again.
            }
            lock.lock();
        }
    }

    // Pages of the log not yet copied into the file.
    int Checkpoint() {
        int logged = 0;
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(checkpointer_->Raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) !=
            SQLITE_OK) {
            return 0;
        }
        return logged - copied;
    }

    ReachStamp stamp_; // for loads; posts are stamped in the batcher's queue
    ListCache cache_;
    ConnectionPool<SqliteSession> pool_; // readers
    // SQLite takes one writer at a time, so every write goes through this connection, on the batcher's
    // thread or inside Exclusive(): writers never meet in the busy handler. The busy timeout still covers
    // other processes (an import while the server runs).
    std::unique_ptr<SqliteSession> writer_;
    std::int64_t dataVersion_ = 0;
    std::vector<StoredPlayer> changed_;
    std::unique_ptr<SqliteDatabase> checkpointer_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWanted_;
    bool stopping_ = false;
    std::unique_ptr<PostBatcher> batcher_;
    std::thread checkpointThread_;
};

} // namespace

std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections,
                                            std::int64_t cacheMiB) {
    return std::make_unique<SqliteStore>(path, connections, cacheMiB);
}

} // namespace tolvane::server
