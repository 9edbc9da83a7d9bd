#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Plain text log lines, to stderr and (once a data folder is known) to a log file.
// Each line: "HH:MM:SS.mmm LEVEL message".
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Debug(std::string_view message) { Write(Level::Debug, message); }
    static void Write(Level level, std::string_view message);

    // Appends to this file from now on (the previous file, if any, is closed).
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetStderr(bool enabled);
    static void SetMinimumLevel(Level level);
};

} // namespace engine
