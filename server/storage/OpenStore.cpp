/*
 * Chooses the storage backend by the prefix of the location string and hands it the settings it
 * uses; the shorter overload fills in defaults and goes through the full one.
 */
#include "storage/OpenStore.h"

#include "storage/postgres/PostgresStore.h"
#include "storage/sqlite/SqliteStore.h"
#include "storage/StorageError.h"

namespace tolvane::server {

std::unique_ptr<ScoreStore> OpenStore(const std::string& location, const StoreSettings& settings) {
    constexpr std::string_view sqlite = "sqlite:";
    // A bare `sqlite:` without a path fails the size check and ends in the error below.
    if (location.starts_with(sqlite) && location.size() > sqlite.size()) {
        const auto path = location.substr(sqlite.size());
        const auto cacheMiB = settings.sqliteCacheMiB > 0 ? settings.sqliteCacheMiB : kDefaultSqliteCacheMiB;
        if (settings.sqliteDirect) return OpenDirectSqliteStore(path, cacheMiB);
        return OpenSqliteStore(path, settings.connections, cacheMiB);
    }
    // The address is passed on whole, while SQLite gets its path without the prefix.
    if (location.starts_with("postgresql://") || location.starts_with("postgres://")) {
        return OpenPostgresStore(location, settings.connections, settings.postgresWriters);
    }
    throw StorageError("--db takes sqlite:PATH or a postgresql:// address, not \"" + location + "\"");
}

std::unique_ptr<ScoreStore> OpenStore(const std::string& location, std::size_t connections) {
    StoreSettings settings;
    settings.connections = connections;
    return OpenStore(location, settings);
}

} // namespace tolvane::server
