#pragma once

#include "storage/sqlite/SqliteHandle.h"

#include <cstdint>
#include <string>

namespace tolvane::server {

// Creates the tables and indexes on first start and switches the file to WAL; harmless later.
void CreateSqliteSchema(const std::string& path);

// One connection with every statement of the store prepared once.
class SqliteSession {
public:
    // `cacheKiB`: the connection's page cache.
    SqliteSession(const std::string& path, std::int64_t cacheKiB);

    bool Healthy() const { return true; }
    SqliteDatabase& Db() { return db_; }

    // A big load's indexes do not fit the usual page cache; a larger one while it runs saves most of
    // its page writes.
    void UseBulkCache(bool bulk);

private:
    SqliteDatabase db_;

public:
    SqliteStatement post, unchanged, load, topByScore, topByCountry, topByWins, tasks, taskCount, deleteTasks,
        insertTask, dataVersion;

private:
    std::int64_t cacheKiB_;
};

} // namespace tolvane::server
