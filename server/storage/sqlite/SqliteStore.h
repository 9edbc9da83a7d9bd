#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <memory>
#include <string>

namespace tolvane::server {

// Opens (and on first start creates) the SQLite database at `path`: WAL journal, synchronous=NORMAL,
// a busy timeout, and up to `connections` connections shared by the worker threads.
std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections);

} // namespace tolvane::server
