#pragma once

#include "storage/sqlite/SqliteHandle.h"

#include <string>

namespace tolvane::server {

// Creates the tables and indexes on first start and switches the file to WAL; harmless later.
void CreateSqliteSchema(const std::string& path);

// One connection with every statement of the store prepared once.
class SqliteSession {
public:
    explicit SqliteSession(const std::string& path);

    bool Healthy() const { return true; }
    SqliteDatabase& Db() { return db_; }

    // A big load's indexes do not fit the usual page cache; a larger one while it runs saves most of
    // its page writes.
    void UseBulkCache(bool bulk);

private:
    SqliteDatabase db_;

public:
    SqliteStatement post, unchanged, load, topByScore, topByCountry, topByWins, tasks, taskCount, deleteTasks,
        insertTask;
};

} // namespace tolvane::server
