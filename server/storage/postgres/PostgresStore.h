#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <memory>
#include <string>

namespace tolvane::server {

// Connects to PostgreSQL (`conninfo` is a libpq connection string or postgresql:// URI), creates the
// tables and the indexes behind the ranked lists on first start, and keeps up to `connections`
// connections with their statements prepared. Posts are written in batches by `writers` threads, each
// batch one statement on a connection of the pool (0: half the connections, 1 to 8).
std::unique_ptr<ScoreStore> OpenPostgresStore(const std::string& conninfo, std::size_t connections,
                                              std::size_t writers = 0);

} // namespace tolvane::server
