#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's settings that are not saved progress: where the score server, the asset host and the other
// outside services live. None has a built-in value. Sources, weakest first: a config file of
// "key = value" lines ('#' starts a comment), environment variables (TOLVANE_ + the key in upper case,
// dots as underscores: score.server → TOLVANE_SCORE_SERVER), then command-line flags.
class AppConfig {
public:
    // The keys the game reads.
    static constexpr std::string_view kScoreServer = "score.server";
    static constexpr std::string_view kAssetHost = "asset.host";
    static constexpr std::string_view kPrivacyPage = "privacy.page";
    static constexpr std::string_view kGeocoding = "geocoding.service";
    static constexpr std::string_view kSocialNetwork = "social.network";
    static constexpr std::string_view kAdvertIds = "advert.ids";
    // A flag: the debug log shown on screen (--debug-overlay).
    static constexpr std::string_view kDebugOverlay = "debug.overlay";

    // Reads a config file; returns false (and keeps what it has) when the file cannot be read.
    bool LoadFile(const std::filesystem::path& file);
    // Takes every known key from the environment.
    void LoadEnvironment();
    void Set(std::string_view key, std::string value);

    std::optional<std::string> Find(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    // A flag is on when set to "1", "true", "yes" or "on" (any case); unset or anything else is off.
    bool GetFlag(std::string_view key) const;

    static std::string EnvironmentName(std::string_view key);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
