/*
 * Collects settings as text key/value pairs in one map, values_. LoadFile and LoadEnvironment both
 * write through Set, where a later write replaces an earlier one, so the order of the calls
 * decides which source wins. Find is the single lookup, and Get and GetFlag interpret its result.
 */
#include "platform/config/AppConfig.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {
// Carriage return is in the set so that lines of a CRLF file lose their trailing '\r'. Text made
// only of these characters gives an empty string.
std::string Trim(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}
// LoadEnvironment looks up just these keys, while LoadFile uses the list only to warn, so a key
// left out here can still come from a file but not from the environment.
constexpr std::string_view kKnownKeys[] = {
    AppConfig::kScoreServer,   AppConfig::kAssetHost, AppConfig::kPrivacyPage, AppConfig::kGeocoding,
    AppConfig::kSocialNetwork, AppConfig::kAdvertIds, AppConfig::kDebugOverlay};
} // namespace

std::string AppConfig::EnvironmentName(std::string_view key) {
    std::string name = "TOLVANE_";
    for (char c : key)
        name += (c == '.') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

bool AppConfig::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Warning("cannot read the config file " + file.string());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The cut comes before the split at '=', so a '#' inside a value also ends it.
        const std::string text = Trim(line.substr(0, line.find('#')));
        if (text.empty()) continue;
        // Only the first '=' splits, so "a = b=c" stores "b=c" under "a".
        const auto equals = text.find('=');
        if (equals == std::string::npos) {
            Log::Warning("config file " + file.string() + " line " + std::to_string(number) + ": no '='");
            continue;
        }
        const std::string key = Trim(std::string_view(text).substr(0, equals));
        const std::string where = "config file " + file.string() + " line " + std::to_string(number);
        if (key.empty()) {
            Log::Warning(where + ": no key before '='");
            continue;
        }
        // Kept all the same, but a misspelt key would otherwise leave its setting unset without a word.
        if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) == std::end(kKnownKeys))
            Log::Warning(where + ": unknown key \"" + key + "\"");
        // An empty value is stored too: Find then returns an empty string, and Get does not use
        // its fallback.
        Set(key, Trim(std::string_view(text).substr(equals + 1)));
    }
    return true;
}

// A variable set to nothing counts as unset, so it does not wipe a value already loaded.
void AppConfig::LoadEnvironment() {
    for (std::string_view key : kKnownKeys)
        if (const char* value = std::getenv(EnvironmentName(key).c_str()); value != nullptr && *value != '\0')
            Set(key, value);
}

void AppConfig::Set(std::string_view key, std::string value) {
    values_[std::string(key)] = std::move(value);
}

std::optional<std::string> AppConfig::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string AppConfig::Get(std::string_view key, std::string_view fallback) const {
    auto found = Find(key);
    return found ? *found : std::string(fallback);
}

bool AppConfig::GetFlag(std::string_view key) const {
    const auto found = Find(key);
    if (!found) return false;
    std::string value;
    for (char c : *found)
        value += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

} // namespace engine
