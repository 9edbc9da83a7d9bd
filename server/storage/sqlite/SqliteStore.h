#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tolvane::server {

// The page cache of the connection that writes the file: the background folds of logged posts, loads and
// task changes. A fold changes rows all over the file in one transaction; with 64 MiB a fold of a few
// hundred thousand players at a million took in 35 000-75 000 players a second, with 16 MiB about
// 25 000-55 000.
inline constexpr std::int64_t kDefaultSqliteCacheMiB = 64;

// Opens (and on first start creates) the SQLite database at `path` for a server: WAL journal, every
// player in memory, posts committed to a post log beside the file ("<path>-posts.N", locked to one
// process) and folded into the file every second, and up to `connections` reader connections for the
// tasks. Throws StorageError when another server holds the file's post log.
std::unique_ptr<ScoreStore> OpenSqliteStore(const std::string& path, std::size_t connections,
                                            std::int64_t cacheMiB = kDefaultSqliteCacheMiB);

// Opens the file to write it straight through, one transaction a call, without the board or the post log:
// for tools that run beside a server (a seeding, an import). A server on the file reads it again when
// such a tool commits.
std::unique_ptr<ScoreStore> OpenDirectSqliteStore(const std::string& path,
                                                  std::int64_t cacheMiB = kDefaultSqliteCacheMiB);

} // namespace tolvane::server
