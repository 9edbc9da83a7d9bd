#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::server {

struct StoreSettings {
    std::size_t connections = 4;   // shared by the worker threads
    std::int64_t sqliteCacheMiB = 0; // SQLite's writer page cache; 0: the default
    std::size_t postgresWriters = 0; // PostgreSQL's batch writers; 0: half the connections, 1 to 8
    // SQLite: write the file straight through, without the in-memory board and its post log (tools that
    // run beside a server).
    bool sqliteDirect = false;
};

// Opens the store a --db value names: "sqlite:PATH", or a "postgresql://" / "postgres://" URI.
// Throws StorageError for a value of neither form or a database that cannot be opened.
std::unique_ptr<ScoreStore> OpenStore(const std::string& location, const StoreSettings& settings);
std::unique_ptr<ScoreStore> OpenStore(const std::string& location, std::size_t connections);

} // namespace tolvane::server
