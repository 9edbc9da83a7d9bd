#pragma once

#include "storage/sqlite/SqliteHandle.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tolvane::server {

// Creates the tables and indexes on first start and switches the file to WAL; harmless later.
void CreateSqliteSchema(const std::string& path);

// The columns a post may change, one bit each in SqliteSession::Update's mask.
inline constexpr std::array<const char*, 8> kUpdatedColumns = {"name",  "avatar", "country", "score",
                                                               "reached", "wins",  "loses",   "fails"};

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

    // "UPDATE players SET" the columns of the mask (bits in kUpdatedColumns' order) "WHERE id_user = ?1",
    // prepared the first time a post changes just those.
    SqliteStatement& Update(unsigned columns);

private:
    SqliteDatabase db_;

public:
    SqliteStatement find, insert, load, topByScore, topByCountry, topByWins, tasks, taskCount, deleteTasks,
        insertTask, dataVersion, allPlayers, foldedThrough, setFoldedThrough;

private:
    std::int64_t cacheKiB_;
    std::map<unsigned, std::unique_ptr<SqliteStatement>> updates_;
};

} // namespace tolvane::server
