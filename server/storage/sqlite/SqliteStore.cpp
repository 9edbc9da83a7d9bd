#include "storage/sqlite/SqliteStore.h"

#include "storage/ConnectionPool.h"
#include "storage/ReachStamp.h"
#include "storage/sqlite/SqliteSession.h"
#include "storage/TaskKindName.h"

#include <condition_variable>
#include <exception>
#include <mutex>

namespace tolvane::server {

namespace {

std::vector<ListRow> ReadRows(SqliteStatement& query) {
    std::vector<ListRow> rows;
    while (query.Step())
        rows.push_back(ListRow{query.Text(0), query.Text(1), query.Int(2)});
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
    SqliteStore(const std::string& path, std::size_t connections)
        : pool_(connections, [path] { return std::make_unique<SqliteSession>(path); }) {
        CreateSqliteSchema(path);
        writer_ = std::make_unique<SqliteSession>(path);
    }

    // Group commit: posts that arrive while a batch is being written wait together, and when it is
    // done one of them writes them all in one transaction. Each post is answered only once its batch
    // has committed; a failing batch fails every post in it and leaves none behind.
    void Post(const PlayerPost& post) override {
        if (IsUnchanged(post)) return;
        PendingPost mine{&post, stamp_.Next(), false, nullptr};
        std::unique_lock queue(queueLock_);
        queue_.push_back(&mine);
        while (!mine.done) {
            if (batchUnderWay_) {
                batchWritten_.wait(queue);
                continue;
            }
            batchUnderWay_ = true;
            std::vector<PendingPost*> batch;
            batch.swap(queue_);
            queue.unlock();
            const auto error = WriteBatch(batch);
            queue.lock();
            for (auto* pending : batch) {
                pending->done = true;
                pending->error = error;
            }
            batchUnderWay_ = false;
            batchWritten_.notify_all();
        }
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
            throw;
        }
        writer_->UseBulkCache(false);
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
        SqliteSession* session = writer_.get();
        SqliteTransaction transaction(session->Db(), true);
        session->deleteTasks.Reset();
        session->deleteTasks.Bind(1, TaskKindName(kind)).Run();
        InsertTasks(*session, kind, records);
        transaction.Commit();
    }

    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard writing(writeLock_);
        SqliteSession* session = writer_.get();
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

    struct PendingPost {
        const PlayerPost* post;
        std::int64_t stamp;
        bool done = false;
        std::exception_ptr error;
    };

    // Called with the writer held.
    // Writes one batch in one transaction; the failure, if any, belongs to every post in it.
    std::exception_ptr WriteBatch(const std::vector<PendingPost*>& batch) {
        try {
            std::lock_guard writing(writeLock_);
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
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    }

    ReachStamp stamp_;
    // SQLite takes one writer at a time, so every write goes through one connection of its own and
    // writers queue here: they never meet in the busy handler, whose sleeps would stretch the slowest
    // replies, and never hold a reader's connection while they wait. The busy timeout still covers
    // other processes (an import while the server runs).
    std::mutex writeLock_;
    std::unique_ptr<SqliteSession> writer_;
    std::mutex queueLock_;
    std::condition_variable batchWritten_;
    std::vector<PendingPost*> queue_; // posts waiting for the next batch
    bool batchUnderWay_ = false;
    ConnectionPool<SqliteSession> pool_; // readers
};

} // namespace

std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections) {
    return std::make_unique<SqliteStore>(path, connections);
}

} // namespace tolvane::server
