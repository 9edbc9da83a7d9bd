/*
 * Opens the settings store on disk and, when that fails, picks the fallback that keeps most of the
 * saved data. The kind of the first error decides: a busy store is left alone, an unwritable one
 * is read into a copy, and one that is unusable is renamed so a fresh store can take its place.
 * Every other way out goes through InMemory, which logs the reason.
 */
#include "platform/store/OpenSettingsStore.h"

#include "platform/log/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

#include <ctime>
#include <fmt/format.h>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Local time to the second, so two calls within one second give the same tag; SetAside adds a
// number for that case.
std::string TimeTag() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    // Appends to the name itself, where the / operator would add a path component: settings.db
    // becomes settings.db-wal.
    result += suffix;
    return result;
}

// Moves the file and its WAL companions aside under one new name, so the three still open together.
// Returns the new name of the main file, or an empty path when it could not be moved.
fs::path SetAside(const fs::path& file) {
    const std::string tag = TimeTag();
    fs::path target;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The first try has no number, the second ends in -1, and so on. A leftover -wal under the
        // new name also rules it out, since SQLite would pair it with the moved file.
        target = WithSuffix(file, ".broken-" + tag + (attempt ? fmt::format("-{}", attempt) : ""));
        if (!fs::exists(target, error) && !fs::exists(WithSuffix(target, "-wal"), error)) break;
    }
    // The companions go first: a main file without its WAL would read as the older state.
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, companion);
        if (fs::exists(from, error)) fs::rename(from, WithSuffix(target, companion), error);
    }
    // The call resets error, so the result below speaks for the main file's move.
    fs::rename(file, target, error);
    if (error) return {};
    return target;
}

std::unique_ptr<SettingsStore> InMemory(const std::string& reason) {
    Log::Error(reason + "; settings are kept in memory for this session only");
    return std::make_unique<MemorySettingsStore>();
}

} // namespace

std::unique_ptr<SettingsStore> OpenSettingsStore(const fs::path& dataDir) {
    const fs::path file = dataDir / kSettingsFileName;
    try {
        std::error_code error;
        // With an error_code, a folder that already exists is no error and a failure does not
        // throw.
        fs::create_directories(dataDir, error);
        if (error)
            return InMemory(
                fmt::format("cannot make the data folder {}: {}", dataDir.string(), error.message()));

        try {
            return std::make_unique<SqliteSettingsStore>(file);
        } catch (const StoreOpenError& first) {
            // Comes first because another process has the files open, and they must not be renamed
            // under it.
            if (first.kind() == StoreOpenError::Kind::Busy)
                return InMemory(
                    fmt::format("settings store in use by another copy of the game ({})", first.what()));
            // The open failed without leaving a file, so there is nothing to copy or set aside.
            if (!fs::exists(file, error))
                return InMemory(fmt::format("cannot make the settings store ({})", first.what()));
            // A store that cannot be written is not damaged: its progress is played on from a copy.
            if (first.kind() == StoreOpenError::Kind::Unavailable) {
                try {
                    auto copy = SqliteSettingsStore::ReadCopy(file);
                    Log::Warning(
                        fmt::format("settings store {} cannot be written ({}); playing on a copy in memory: "
                                    "the saved progress is kept, but nothing from this session is saved",
                                    file.string(), first.what()));
                    return copy;
                } catch (const StoreOpenError& reading) {
                    // Any other failure leaves the file where it is, since nothing has shown its
                    // contents to be bad. A damaged one falls through to SetAside.
                    if (reading.kind() != StoreOpenError::Kind::Damaged)
                        return InMemory(
                            fmt::format("settings store {} can be neither written ({}) nor read ({})",
                                        file.string(), first.what(), reading.what()));
                    // Damaged as well: only now is it moved aside.
                }
            }
            const fs::path aside = SetAside(file);
            if (aside.empty())
                return InMemory(
                    fmt::format("settings store unusable ({}) and cannot be moved aside", first.what()));
            try {
                // The old name is free now, so this creates an empty store. If it fails too, the
                // old file stays under its new name, which the message gives.
                auto store = std::make_unique<SqliteSettingsStore>(file);
                Log::Error(fmt::format("settings store unusable ({}); kept as {}, starting with defaults",
                                       first.what(), aside.filename().string()));
                return store;
            } catch (const StoreOpenError& second) {
                return InMemory(
                    fmt::format("settings store unusable ({}); kept as {}; a new one failed too ({})",
                                first.what(), aside.filename().string(), second.what()));
            }
        }
    } catch (const std::exception& e) {
        // Reached by exceptions other than the StoreOpenError handled above, including those
        // thrown inside its handlers.
        return InMemory(fmt::format("settings store {} failed to open: {}", file.string(), e.what()));
    }
}

} // namespace engine
