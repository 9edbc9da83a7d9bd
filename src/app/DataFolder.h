#pragma once

#include <filesystem>
#include <optional>

namespace tolvane {

// The folder of saved progress, the device id and the log: the one given, else $XDG_DATA_HOME/tolvane-dash,
// else ~/.local/share/tolvane-dash, else a folder in the working directory. Created when missing.
std::optional<std::filesystem::path> PrepareDataFolder(const std::optional<std::filesystem::path>& requested);

} // namespace tolvane
