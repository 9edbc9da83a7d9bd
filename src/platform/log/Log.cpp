/*
 * Formats log lines and writes them to stderr and, while one is open, to a file. All settings and
 * the stream live in one shared state, and each public call holds its mutex throughout, so lines
 * from different threads do not mix.
 */
#include "platform/log/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {
constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;

struct LogState {
    std::mutex mutex; // the advert provider may log from its own thread
    std::ofstream file;
    bool toStderr = true;
    Log::Level minimum = Log::Level::Info;
};
LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}
const char* LevelName(Log::Level level) {
    switch (level) {
    case Log::Level::Debug:
        return "DEBUG";
    case Log::Level::Info:
        return "INFO";
    case Log::Level::Warning:
        return "WARN";
    case Log::Level::Error:
        return "ERROR";
    }
    // Reached only by a value cast from outside the enum.
    return "INFO";
}
std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The part below a second: 12345678 ms since the epoch leaves 678.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}
} // namespace

void Log::Write(Level level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Relies on the enum running from Debug up to Error; a line at the minimum level itself is
    // written.
    if (level < state.minimum) return;
    std::string line = TimeStamp() + " " + LevelName(level) + " " + std::string(message) + "\n";
    if (state.toStderr) std::cerr << line << std::flush;
    if (state.file.is_open()) state.file << line << std::flush;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Closed before the size check and the rename, so buffered lines are on disk and later ones do
    // not follow the renamed file.
    state.file.close();
    // Each start appends; a log grown past its limit moves to "<name>.old" (replacing the one before), so
    // the folder never holds more than two logs' worth.
    std::error_code error;
    // On failure, such as a missing file on the first start, file_size returns the largest
    // uintmax_t, which passes the comparison; the error test after it prevents the rename.
    if (std::filesystem::file_size(path, error) > kMaxLogBytes && !error)
        std::filesystem::rename(path, path.string() + ".old", error);
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
}

void Log::SetStderr(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.toStderr = enabled;
}

void Log::SetMinimumLevel(Level level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

} // namespace engine
