/*
 * Chooses the folder the program keeps its data in and creates it, giving back nothing when that
 * fails.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/log/Log.h"

namespace tolvane {

namespace {
std::filesystem::path DefaultDataFolder() {
    // The XDG specification has relative paths ignored; one would also tie the folder to the
    // directory the program started in.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "tolvane-dash";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "tolvane-dash";
    return std::filesystem::current_path() / "tolvane-dash-data";
}
} // namespace

std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested) {
    const std::filesystem::path folder = requested ? *requested : DefaultDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories reports no error for a folder that already exists, so later starts pass
    // too.
    if (error || !std::filesystem::is_directory(folder)) {
        engine::Log::Error("cannot use the data folder " + folder.string() + ": " + error.message());
        return std::nullopt;
    }
    return folder;
}

} // namespace tolvane
