#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::server {

// The writer's page cache when none is given: 1 000 000 players take about 210 MiB of table and
// indexes (1 KiB pages), and a post touches pages anywhere in them: the whole file fits with room.
inline constexpr std::int64_t kDefaultSqliteCacheMiB = 512;

// Opens (and on first start creates) the SQLite database at `path`: WAL journal, synchronous=NORMAL,
// one writer connection with a page cache of `cacheMiB`, a checkpoint thread, and up to `connections`
// reader connections shared by the worker threads.
std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections,
                                            std::int64_t cacheMiB = kDefaultSqliteCacheMiB);

} // namespace tolvane::server
