#include "storage/OpenStore.h"

#include "storage/postgres/PostgresStore.h"
#include "storage/sqlite/SqliteStore.h"
#include "storage/StorageError.h"

namespace tolvane::server {

std::unique_ptr<ScoreStore> OpenStore(const std::string& location, std::size_t connections) {
    constexpr std::string_view sqlite = "sqlite:";
    if (location.starts_with(sqlite) && location.size() > sqlite.size()) {
        return OpenSqliteStore(location.substr(sqlite.size()), connections);
    }
    if (location.starts_with("postgresql://") || location.starts_with("postgres://")) {
        return OpenPostgresStore(location, connections);
    }
    throw StorageError("--db takes sqlite:PATH or a postgresql:// address, not \"" + location + "\"");
}

} // namespace tolvane::server
