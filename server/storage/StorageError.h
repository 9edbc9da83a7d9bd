#pragma once

#include <stdexcept>
#include <string>

namespace tolvane::server {

// A database refused or failed an operation; the operation left nothing behind.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace tolvane::server
