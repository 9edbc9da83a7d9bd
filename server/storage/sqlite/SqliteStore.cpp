#include "storage/sqlite/SqliteStore.h"

#include "storage/ConnectionPool.h"
#include "storage/ListCache.h"
#include "storage/PostBatcher.h"
#include "storage/ReachStamp.h"
#include "storage/sqlite/SqliteSession.h"
#include "storage/TaskKindName.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>
#include <tuple>
#include <utility>
#include <algorithm>

namespace tolvane::server {

namespace {

// Readers touch the top of an index and a few rows; the operating system caches the rest.
constexpr std::int64_t kReaderCacheKiB = 16 * 1024;
// Other processes' writes are looked for this often; the log is copied back at least every kCopyEvery.
constexpr auto kLookEvery = std::chrono::milliseconds(200);
constexpr auto kCopyEvery = std::chrono::milliseconds(1000);
// Past this many frames (64 MiB of 1 KiB pages) the log is copied at once and started again, which
// pauses the writer while the last frames are copied and synced.
constexpr int kRestartFrames = 65536;
// The passes before that pause stop once a pass leaves this few frames behind, or after kMaxPasses.
constexpr int kCheckpointTail = 1024;
constexpr int kMaxPasses = 8;
// How long the pause may wait for readers of the old log, in 50 us steps.
constexpr int kRestartTries = 40;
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
        // The writer reads the file through a map: the pages it only reads then stay out of its page
        // cache, which holds the pages a batch changes and those read from the log. (SQLite caps the
        // map at its own limit; past it the rest is read as usual.)
        writer_->Db().Execute("PRAGMA mmap_size = 1099511627776");
        sqlite3_wal_hook(writer_->Db().Raw(), &SqliteStore::LogGrew, this);
        dataVersion_ = DataVersion();
        checkpointer_ = std::make_unique<SqliteDatabase>(path);
        checkpointer_->Execute("PRAGMA wal_autocheckpoint = 0");
        sqlite3_busy_handler(checkpointer_->Raw(), &SqliteStore::WaitForReaders, nullptr);
        // A connection finds the file in WAL mode only once it reads it: until then a checkpoint on it
        // returns at once having copied nothing, and the log would only grow.
        checkpointer_->Execute("SELECT count(*) FROM sqlite_master");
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
        SqliteTransaction transaction(writer_->Db(), true);
        for (const auto* pending : batch) {
            if (auto stored = WritePost(*pending->post, pending->stamp)) changed_.push_back(std::move(*stored));
        }
        transaction.Commit();
        cache_.Changed(changed_);
    }

    // One post inside the batch's transaction: the player as stored after it, or nothing when the post
    // changed nothing. A repeat of an id later in the batch reads what this one wrote.
    std::optional<StoredPlayer> WritePost(const PlayerPost& post, std::int64_t stamp) {
        auto& find = writer_->find;
        find.Reset();
        find.Bind(1, post.idUser);
        if (!find.Step()) {
            find.Reset();
            auto& insert = writer_->insert;
            insert.Reset();
            insert.Bind(1, post.idUser).Bind(2, post.name).Bind(3, post.avatar).Bind(4, post.country);
            insert.Bind(5, post.score).Bind(6, stamp).Bind(7, post.win).Bind(8, post.lose).Bind(9, post.fail);
            insert.Run();
            return StoredPlayer{post.idUser, post.country, post.score, stamp, post.win};
        }
        const std::int64_t score = find.Int(3);
        const std::int64_t reached = find.Int(4);
        const std::int64_t wins = find.Int(5);
        const std::int64_t loses = find.Int(6);
        const std::int64_t fails = find.Int(7);
        // Bits in the order of kUpdatedColumns.
        const bool raised = post.score > score;
        const unsigned columns = (find.Text(0) != post.name ? 1u : 0u) | (find.Text(1) != post.avatar ? 2u : 0u) |
                                 (find.Text(2) != post.country ? 4u : 0u) | (raised ? 8u | 16u : 0u) |
                                 (post.win != 0 ? 32u : 0u) | (post.lose != 0 ? 64u : 0u) |
                                 (post.fail != 0 ? 128u : 0u);
        find.Reset();
        if (columns == 0) return std::nullopt;
        auto& update = writer_->Update(columns);
        update.Reset();
        update.Bind(1, post.idUser);
        int parameter = 2;
        if (columns & 1u) update.Bind(parameter++, post.name);
        if (columns & 2u) update.Bind(parameter++, post.avatar);
        if (columns & 4u) update.Bind(parameter++, post.country);
        if (raised) {
            update.Bind(parameter++, post.score);
            update.Bind(parameter++, stamp);
        }
        if (columns & 32u) update.Bind(parameter++, wins + post.win);
        if (columns & 64u) update.Bind(parameter++, loses + post.lose);
        if (columns & 128u) update.Bind(parameter++, fails + post.fail);
        update.Run();
        return StoredPlayer{post.idUser, post.country, raised ? post.score : score, raised ? stamp : reached,
                            wins + post.win};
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
        auto* store = static_cast<SqliteStore*>(self);
        store->logFrames_.store(pages);
        if (pages >= kRestartFrames && !store->logLong_.exchange(true)) store->checkpointWanted_.notify_one();
        return SQLITE_OK;
    }

    // Passive checkpoints copy what no reader still needs and never wait for anyone, on a thread of
    // their own. The log only starts again from its beginning when the writer begins a transaction with
    // all of it copied, which under steady posts never happens by itself: a passive checkpoint syncs the
    // file, and posts keep coming meanwhile. So once the log is long the thread repeats passes, each
    // copying what came in during the one before, then copies the rest with a RESTART checkpoint while
    // the writer pauses between two batches; the next batch writes the log from its start. The log stays
    // within the restart length plus what one round writes.
    // Copies are made every second (a page changed by many posts in between is copied once) and sooner
    // when the log grows fast; every 200 ms the thread also looks for other processes' writes.
    void RunCheckpoints() {
        auto lastCopy = std::chrono::steady_clock::now();
        std::unique_lock lock(checkpointMutex_);
        while (!stopping_) {
            checkpointWanted_.wait_for(lock, kLookEvery);
            if (stopping_) break;
            const bool copy = logLong_.exchange(false) || std::chrono::steady_clock::now() - lastCopy >= kCopyEvery;
            lock.unlock();
            int logged = 0;
            int left = 0;
            if (copy) {
                lastCopy = std::chrono::steady_clock::now();
                std::tie(logged, left) = Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
                for (int pass = 0; pass < kMaxPasses && left == 0 && logged >= kRestartFrames &&
                                   logFrames_.load() - logged > kCheckpointTail;
                     ++pass) {
                    std::tie(logged, left) = Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
                }
            }
            try {
                batcher_->Exclusive([&] {
                    // Started again once it is long, or for free when nothing came in since the copy.
                    if (logged >= kRestartFrames || (logged > 0 && left == 0 && logFrames_.load() == logged))
                        Checkpoint(SQLITE_CHECKPOINT_RESTART);
                    NoticeOtherWriters();
                });
            } catch (const std::exception&) {
                // The next round tries again.
            }
            lock.lock();
        }
    }

    // Frames in the log and those of them not yet copied into the file.
    std::pair<int, int> Checkpoint(int mode) {
        int logged = 0;
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(checkpointer_->Raw(), nullptr, mode, &logged, &copied) != SQLITE_OK)
            return {logged, std::max(logged - copied, 0)};
        return {logged, logged - copied};
    }

    // A RESTART checkpoint waits for readers still on the old log; they read a list or a row and are
    // done within microseconds, so it waits that long and no longer: the writer is paused meanwhile.
    static int WaitForReaders(void*, int tries) {
        if (tries >= kRestartTries) return 0;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        return 1;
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
    std::atomic<int> logFrames_{0}; // in the log after the latest commit
    std::atomic<bool> logLong_{false};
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
