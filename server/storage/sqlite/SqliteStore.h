#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::server {

// The writer's page cache when none is given. The writer reads the file through a memory map, so the
// cache holds only the pages a batch changes and those read from the log; and SQLite walks its whole
// cache at every commit, so a large one makes every batch slower (measured at a million players, 64
// callers: 64 MiB about 8 600 posts/s, 16 MiB about 11 000).
inline constexpr std::int64_t kDefaultSqliteCacheMiB = 16;

// Opens (and on first start creates) the SQLite database at `path`: WAL journal, synchronous=NORMAL,
// one writer connection with a page cache of `cacheMiB`, a checkpoint thread, and up to `connections`
// reader connections shared by the worker threads.
std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections,
                                            std::int64_t cacheMiB = kDefaultSqliteCacheMiB);

} // namespace tolvane::server
