#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <memory>

namespace engine {
struct Image;
}

namespace tolvane {
class StopSignals;
}

namespace tolvane {

// The tolvane-dash program: prepares the data folder, the log, the settings and the engine's services,
// loads the first scene and runs frames, headless with fixed frame times or in a window in real time.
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
    bool Prepare();
    void RunHeadless(const StopSignals& stopSignals);
    void RunWindowed();
    bool ShouldStop(long frames, double seconds) const;
    void SaveScreenshot(const engine::Image& image) const;

    CommandLine options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Services> services_;
};

} // namespace tolvane
