#pragma once

#include "platform/store/SettingsStore.h"

#include <filesystem>
#include <memory>

namespace engine {

// The file name of the settings store inside the data folder.
inline constexpr const char* kSettingsFileName = "settings.db";

// Opens the game's settings store in the data folder (made if missing). Never throws and never fails:
// - a file that is not a usable store (not a database, failed check, foreign table) is reported once
//   in the log, moved aside untouched with its -wal and -shm ("settings.db.broken-<time>"), and the game
//   runs on defaults with a fresh store;
// - a sound store that cannot be written (read-only file) stays where it is: the game plays on a copy of
//   it in memory, so the saved progress is kept, and the log says so;
// - when no file can be used at all (read-only folder, another running copy holds the store), the game
//   runs on an in-memory store, also reported once.
std::unique_ptr<SettingsStore> OpenSettingsStore(const std::filesystem::path& dataDir);

} // namespace engine
