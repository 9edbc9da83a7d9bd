#include "storage/sqlite/SqliteStore.h"

#include "storage/ReachStamp.h"
#include "storage/sqlite/SqliteRows.h"
#include "storage/sqlite/SqliteSession.h"

#include <memory>
#include <mutex>
#include <sqlite3.h>

namespace tolvane::server {

namespace {

// The file written straight through, one transaction a call, for tools that run beside a server (a
// seeding, an import): the server notices their commits and reads the file again. Posts and lists
// work too, at the file's own pace.
class DirectSqliteStore final : public ScoreStore {
public:
    DirectSqliteStore(const std::string& path, std::int64_t cacheMiB) {
        CreateSqliteSchema(path);
        session_ = std::make_unique<SqliteSession>(path, cacheMiB * 1024);
        // No thread of its own copies the log back here: each commit does once the log is long.
        session_->Db().Execute("PRAGMA wal_autocheckpoint = 4096");
    }

    ~DirectSqliteStore() override {
        sqlite3_wal_checkpoint_v2(session_->Db().Raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

    void Post(const PlayerPost& post) override {
        std::lock_guard lock(mutex_);
        SqliteTransaction transaction(session_->Db(), true);
        if (WritePostRow(*session_, post, stamps_.Next())) transaction.Commit();
    }

    std::vector<ListRow> TopByScore(int limit) override {
        std::lock_guard lock(mutex_);
        return ReadTopByScore(*session_, limit);
    }

    std::vector<ListRow> TopByCountry(const std::string& country, int limit) override {
        std::lock_guard lock(mutex_);
        return ReadTopByCountry(*session_, country, limit);
    }

    std::vector<ListRow> TopByWins(int limit) override {
        std::lock_guard lock(mutex_);
        return ReadTopByWins(*session_, limit);
    }

    void LoadPlayers(std::span<const PlayerPost> players) override {
        std::lock_guard lock(mutex_);
        WriteLoadedRows(*session_, players, stamps_);
    }

    std::vector<std::string> Tasks(TaskKind kind) override {
        std::lock_guard lock(mutex_);
        return ReadTasks(*session_, kind);
    }

    void ReplaceTasks(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard lock(mutex_);
        ReplaceTaskRows(*session_, kind, records);
    }

    bool SeedTasksIfEmpty(TaskKind kind, std::span<const std::string> records) override {
        std::lock_guard lock(mutex_);
        return SeedTaskRowsIfEmpty(*session_, kind, records);
    }

private:
    std::mutex mutex_;
    std::unique_ptr<SqliteSession> session_;
    ReachStamp stamps_;
};

} // namespace

std::unique_ptr<ScoreStore> OpenDirectSqliteStore(const std::string& path, std::int64_t cacheMiB) {
    return std::make_unique<DirectSqliteStore>(path, cacheMiB);
}

} // namespace tolvane::server
