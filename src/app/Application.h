#pragma once

#include "app/CommandLine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
struct Image;
class ManualLocalClock;
} // namespace engine

namespace tolvane {
class FrameInput;
class ReplayWriter;
class StopSignals;
struct Replay;
} // namespace tolvane

namespace tolvane {

// The tolvane-dash program: prepares the data folder, the log, the settings and the engine's services,
// loads the first scene and runs frames, headless with fixed frame times or in a window in real time (or
// at a fixed step); a session can be recorded as it runs, or a recorded one played back.
class Application {
public:
    explicit Application(CommandLine options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process exit code.
    int Run();

private:
    struct Services;
    // Reads the recording to play or starts the one to write; false (with a message) when it cannot.
    bool PrepareSession();
    bool Prepare();
    FrameInput MakeFrameInput();
    void RunHeadless(const StopSignals& stopSignals);
    void RunWindowed();
    bool ShouldStop(long frames, double seconds, const FrameInput& input) const;
    void SaveScreenshot(const engine::Image& image, const std::filesystem::path& file) const;

    CommandLine options_;
    std::filesystem::path dataDir_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<Replay> replay_;
    std::unique_ptr<ReplayWriter> writer_;
    // The device's clock while a session is recorded or played: it reads the same all frame long.
    std::shared_ptr<engine::ManualLocalClock> frameClock_;
    std::unique_ptr<Services> services_;
};

} // namespace tolvane
