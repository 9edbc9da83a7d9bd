#pragma once

#include <condition_variable>
#include <string>
#include <thread>

namespace tolvane::server {

// Copies the write-ahead log back into the database on a thread of its own, a few times a second, so
// that no post waits for a checkpoint. Passive: it neither blocks a writer nor waits for a reader.
class SqliteCheckpointer {
public:
    explicit SqliteCheckpointer(const std::string& path);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Run(const std::string& path, std::stop_token stop);

    std::condition_variable_any wake_;
    std::jthread thread_;
};

} // namespace tolvane::server
