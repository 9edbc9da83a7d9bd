#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// The options of the tolvane-dash program.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool bot = false; // the autopilot plays
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    std::optional<std::string> language;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scoreServer;
    std::optional<std::string> assetHost;
    std::optional<std::filesystem::path> screenshot;
    // A picture every screenshotEvery seconds of game time into screenshotDir, named by frame number.
    std::optional<double> screenshotEvery;
    std::optional<std::filesystem::path> screenshotDir;
    bool fixedStep = false;    // the window steps game time by exactly one 60th of a second a frame
    bool debugOverlay = false; // the debug log on screen
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::filesystem::path> replayFile;
    int windowWidth = 480;
    int windowHeight = 800;

    static constexpr int kSmallestWindow = 64;
    static constexpr int kLargestWindow = 16384;

    // Parses argv; on a bad option returns nothing and puts the reason in error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace tolvane
