#include "storage/sqlite/SqliteCheckpointer.h"

#include "storage/sqlite/SqliteHandle.h"

#include <chrono>
#include <exception>
#include <mutex>

namespace tolvane::server {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path)
    : thread_([this, path](std::stop_token stop) { Run(path, stop); }) {
}

SqliteCheckpointer::~SqliteCheckpointer() {
    thread_.request_stop();
    wake_.notify_all();
}

void SqliteCheckpointer::Run(const std::string& path, std::stop_token stop) {
    std::mutex sleeping;
    std::unique_lock lock(sleeping);
    try {
        SqliteDatabase db(path);
        db.Execute("PRAGMA busy_timeout = 1000");
        while (!stop.stop_requested()) {
            wake_.wait_for(lock, stop, std::chrono::milliseconds(200), [] { return false; });
            try {
                db.Execute("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const std::exception&) {
                // Another checkpoint was under way (an import, a writer's own); try again next time.
            }
        }
    } catch (const std::exception&) {
        // Without a connection of its own the writers' automatic checkpoints keep the log in bounds.
    }
}

} // namespace tolvane::server
