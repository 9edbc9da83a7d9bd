#pragma once

#include "storage/ScoreStore.h"

#include <cstddef>
#include <memory>
#include <string>

namespace tolvane::server {

// Opens the store a --db value names: "sqlite:PATH", or a "postgresql://" / "postgres://" URI.
// Throws StorageError for a value of neither form or a database that cannot be opened.
std::unique_ptr<ScoreStore> OpenStore(const std::string& location, std::size_t connections);

} // namespace tolvane::server
