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
    int windowWidth = 480;
    int windowHeight = 800;

    // Parses argv; on a bad option returns nothing and puts the reason in error.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace tolvane
