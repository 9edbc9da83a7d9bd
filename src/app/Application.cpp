#include "app/Application.h"

#include "app/DataFolder.h"
#include "app/StopSignals.h"
#include "bot/Autopilot.h"
#include "platform/audio/AudioOutput.h"
#include "platform/config/AppConfig.h"
#include "platform/device/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/image/WritePng.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/app/WorldSystems.h"
#include "platform/random/Random.h"
#include "platform/render/gl/Renderer.h"
#include "platform/store/OpenSettingsStore.h"
#include "platform/window/Window.h"
#include "scenes/SceneCatalog.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

namespace tolvane {

using engine::Log;

// Owned in the order they must be torn down in reverse: the world goes first, the store last.
struct Application::Services {
    engine::AppConfig config;
    std::unique_ptr<engine::SettingsStore> store;
    std::unique_ptr<engine::DesktopDevice> device;
    engine::Random random;
    std::unique_ptr<engine::AudioOutput> audio;
    std::unique_ptr<engine::HttpClient> http;
    engine::Input input;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WorldSystems> systems; // goes before the world
    std::unique_ptr<engine::Engine::Scope> scope;
};

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
} // namespace

Application::Application(CommandLine options) : options_(std::move(options)) {
}

Application::~Application() {
    if (services_) {
        services_->scope.reset();
        services_->systems.reset();
        services_->world.reset();
        if (services_->store) services_->store->Flush();
    }
    Log::CloseFile();
}

bool Application::Prepare() {
    auto folder = PrepareDataFolder(options_.dataDir);
    if (!folder) return false;
    dataDir_ = *folder;
    const auto logFile = dataDir_ / "tolvane-dash.log";
    if (!Log::OpenFile(logFile))
        std::fprintf(stderr,
                     "tolvane-dash: cannot open the log file %s for appending; logging to stderr only\n",
                     logFile.c_str());
    Log::Info(std::string("Tolvane Dash starting") + (options_.headless ? " headless" : "") + ", data in " +
              dataDir_.string());

    services_ = std::make_unique<Services>();
    Services& s = *services_;

    // Settings: file, then environment, then flags.
    const auto configFile = options_.configFile ? *options_.configFile : dataDir_ / "tolvane-dash.conf";
    if (options_.configFile || std::filesystem::exists(configFile)) s.config.LoadFile(configFile);
    s.config.LoadEnvironment();
    if (options_.scoreServer) s.config.Set(engine::AppConfig::kScoreServer, *options_.scoreServer);
    if (options_.assetHost) s.config.Set(engine::AppConfig::kAssetHost, *options_.assetHost);

    s.store = engine::OpenSettingsStore(dataDir_);
    engine::DesktopDeviceOptions deviceOptions;
    deviceOptions.dataDir = dataDir_;
    deviceOptions.language = options_.language;
    s.device = std::make_unique<engine::DesktopDevice>(std::move(deviceOptions));
    const std::uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
    s.random.Seed(seed);
    Log::Info("random seed " + std::to_string(seed));
    s.audio = std::make_unique<engine::NullAudioOutput>();
    s.http = std::make_unique<engine::HttpClient>();
    s.world = std::make_unique<engine::World>();
    s.world->AddSystem(*s.http);
    s.systems = std::make_unique<engine::WorldSystems>(*s.world);

    engine::EngineServices installed;
    installed.world = s.world.get();
    installed.store = s.store.get();
    installed.device = s.device.get();
    installed.audio = s.audio.get();
    installed.http = s.http.get();
    installed.random = &s.random;
    installed.config = &s.config;
    installed.input = &s.input;
    s.scope = std::make_unique<engine::Engine::Scope>(installed);

    RegisterScenes(*s.world);
    s.world->LoadSceneNow(kFirstSceneName);
    return true;
}

bool Application::ShouldStop(long frames, double seconds) const {
    if (options_.frames && frames >= *options_.frames) return true;
    if (options_.seconds && seconds >= *options_.seconds) return true;
    return services_->device->quitRequested();
}

void Application::RunHeadless(const StopSignals& stopSignals) {
    engine::World& world = *services_->world;
    std::optional<Autopilot> autopilot;
    if (options_.bot) autopilot.emplace(world, services_->input);
    long frames = 0;
    while (!stopSignals.received() && !ShouldStop(frames, world.clock().unscaledTime())) {
        services_->input.BeginFrame();
        if (autopilot) autopilot->BeforeFrame();
        world.Step(kHeadlessFrame);
        if (autopilot) autopilot->AfterFrame();
        ++frames;
    }
    if (autopilot) autopilot->Finish();
    const std::string by =
        stopSignals.received() ? std::string("by ") + StopSignals::Name(stopSignals.received()) + " " : "";
    Log::Info("stopped " + by + "after " + std::to_string(frames) + " frames");
}

void Application::RunWindowed() {
    auto window = engine::Window::Open("Tolvane Dash", options_.windowWidth, options_.windowHeight);
    if (!window) {
        Log::Error("no window could be opened; start with --headless to play without one");
        return;
    }
    engine::World& world = *services_->world;
    engine::gl::Renderer renderer(window->gl(), window->isGles());
    std::optional<Autopilot> autopilot;
    if (options_.bot) autopilot.emplace(world, services_->input);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    long frames = 0;
    while (true) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (ShouldStop(frames, elapsed)) break;
        services_->input.BeginFrame();
        if (!window->PumpEvents(services_->input)) break;
        if (autopilot) autopilot->BeforeFrame();
        const auto now = Clock::now();
        world.Step(std::chrono::duration<float>(now - last).count());
        renderer.Draw(services_->systems->render, &services_->systems->particles, window->drawableSize());
        if (autopilot) autopilot->AfterFrame();
        last = now;
        ++frames;
        if (options_.screenshot && ShouldStop(frames, elapsed)) SaveScreenshot(window->ReadPixels());
        window->Present();
        // Pace to the target frame rate ourselves: vertical sync is not available everywhere.
        if (const int fps = world.clock().targetFrameRate(); fps > 0) {
            const auto frameEnd =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    if (autopilot) autopilot->Finish();
    Log::Info("window closed after " + std::to_string(frames) + " frames");
}

void Application::SaveScreenshot(const engine::Image& image) const {
    if (engine::WritePng(image, *options_.screenshot)) {
        Log::Info("screenshot saved to " + options_.screenshot->string());
    } else {
        Log::Error("cannot save the screenshot to " + options_.screenshot->string());
    }
}

int Application::Run() {
    if (options_.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Headless there is no window to close: a stop signal does its work from the very start, and the
    // saved progress is flushed as the Application goes.
    std::optional<StopSignals> stopSignals;
    if (options_.headless) stopSignals.emplace();
    if (!Prepare()) return 1;
    if (options_.headless) {
        RunHeadless(*stopSignals);
    } else {
        RunWindowed();
    }
    return 0;
}

} // namespace tolvane
