#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The file in the data folder that keeps the installation's identifier.
inline constexpr const char* kDeviceIdFileName = "device-id";

// A new identifier: 32 lower-case hex digits (128 random bits).
std::string MakeDeviceId();

// True for a text that can serve as an identifier read back from the file: 16 to 64 letters and digits.
bool IsUsableDeviceId(const std::string& id);

// The identifier kept in the data folder; made and written there on first use (or when the file does
// not hold a usable one). When it cannot be written the new identifier is still returned and the
// failure is logged, so the game keeps one identifier for the whole session.
std::string LoadOrMakeDeviceId(const std::filesystem::path& dataDir);

} // namespace engine
