/*
 * Run drives a whole session: PrepareSession settles the recording, the seed and the frame clock,
 * Prepare builds the services on top of them and loads the first scene, and then one of two loops
 * steps the world until something asks it to stop. PrepareSession has to come first, because
 * Prepare seeds the random source from seed_ and hands frameClock_ to the device. Both loops keep
 * the same order in a frame, Begin, Feed, Step, After, and call Finish once at the end. The loops,
 * the frame input and the destructor share the objects in services_, replay_ and writer_.
 */
#include "app/Application.h"

#include "app/DataFolder.h"
#include "app/FrameInput.h"
#include "app/FramePacer.h"
#include "app/Replay.h"
#include "app/StopSignals.h"
#include "platform/audio/AudioOutput.h"
#include "platform/config/AppConfig.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/LocalClocks.h"
#include "platform/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/image/WritePng.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/app/WorldSystems.h"
#include "platform/random/Random.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/ui/draw/UiDrawList.h"
#include "platform/store/OpenSettingsStore.h"
#include "platform/window/Window.h"
#include "scenes/SceneCatalog.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

namespace tolvane {

using engine::Log;

// Owned in the order they must be torn down in reverse: the world goes first, the store last.
struct Application::Services {
    engine::AppConfig config;
    std::unique_ptr<engine::SettingsStore> store;
    std::unique_ptr<engine::DesktopDevice> device;
    // Prepare hands out the addresses of random, config and input, so a Services object must stay
    // where it is; it lives on the heap behind services_ for that reason.
    engine::Random random;
    std::unique_ptr<engine::AudioOutput> audio;
    // The world has this client as one of its systems, so it is declared before the world and
    // outlives it.
    std::unique_ptr<engine::HttpClient> http;
    engine::Input input;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WorldSystems> systems; // goes before the world
    // Built from raw pointers to the members above, so it comes last here and is the first to go.
    std::unique_ptr<engine::Engine::Scope> scope;
};

namespace {
// The frame time headless, and in the window with --fixed-step.
constexpr float kFixedFrame = 1.0f / 60.0f;
} // namespace

Application::Application(CommandLine options) : options_(std::move(options)) {
}

// services_ is still null when Run ended at the help text, at a failed PrepareSession or at a
// missing data folder. The resets are written out, rather than left to the members' own
// destruction, so that the flush can come after the world is gone and before the store is.
Application::~Application() {
    if (services_) {
        services_->scope.reset();
        services_->systems.reset();
        services_->world.reset();
        // Flushing after the world has been destroyed also covers what its objects store while
        // they go. The store is null when Prepare was left by an exception before opening it.
        if (services_->store) services_->store->Flush();
    }
    if (writer_) writer_->Close();
    Log::CloseFile();
}

// Runs before the data folder and the log exist, so its messages go straight to stderr, and a
// recording that cannot be read leaves no folder behind.
bool Application::PrepareSession() {
    std::string error;
    if (options_.replayFile) {
        auto replay = LoadReplay(*options_.replayFile, error);
        if (!replay) {
            std::fprintf(stderr, "tolvane-dash: --replay: %s\n", error.c_str());
            return false;
        }
        replay_ = std::make_unique<Replay>(std::move(*replay));
    }
    // A recording's seed wins, then --seed, then a random one. The result is logged in Prepare, so
    // a run with a random seed can be repeated by passing that number to --seed.
    seed_ = replay_ ? replay_->seed : options_.seed ? *options_.seed : std::random_device{}();
    // The clock starts at the recorded time in a replay and at the present time in a new
    // recording. In an ordinary session frameClock_ stays null, and the device and the frame input
    // are given that null.
    if (replay_ || options_.recordFile)
        frameClock_ = std::make_shared<engine::ManualLocalClock>(replay_ ? replay_->start
                                                                         : engine::SystemLocalClock().Now());
    if (options_.recordFile) {
        // When a replay is recorded again, the flag has to come from the replay: the command line
        // refuses --bot beside --replay, so options_.bot is false there.
        const bool autopilot = replay_ ? replay_->autopilot : options_.bot;
        writer_ = ReplayWriter::Create(*options_.recordFile, seed_, autopilot, frameClock_->Now(), error);
        if (!writer_) {
            std::fprintf(stderr, "tolvane-dash: --record: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

bool Application::Prepare() {
    auto folder = PrepareDataFolder(options_.dataDir);
    if (!folder) return false;
    dataDir_ = *folder;
    const auto logFile = dataDir_ / "tolvane-dash.log";
    // A log file that cannot be opened does not stop the game.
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
    // A file named with --config is loaded without asking whether it exists; the default one is
    // optional and skipped when absent.
    if (options_.configFile || std::filesystem::exists(configFile)) s.config.LoadFile(configFile);
    s.config.LoadEnvironment();
    if (options_.scoreServer) s.config.Set(engine::AppConfig::kScoreServer, *options_.scoreServer);
    if (options_.assetHost) s.config.Set(engine::AppConfig::kAssetHost, *options_.assetHost);
    // The flag can only switch the overlay on. Without it, the value from the file or the
    // environment stands.
    if (options_.debugOverlay) s.config.Set(engine::AppConfig::kDebugOverlay, "1");

    s.store = engine::OpenSettingsStore(dataDir_);
    engine::DesktopDeviceOptions deviceOptions;
    deviceOptions.dataDir = dataDir_;
    deviceOptions.language = options_.language;
    deviceOptions.clock = frameClock_;
    s.device = std::make_unique<engine::DesktopDevice>(std::move(deviceOptions));
    // Seeding comes before the world is made and the first scene loaded, so numbers drawn during
    // loading follow from the seed too.
    s.random.Seed(seed_);
    Log::Info("random seed " + std::to_string(seed_));
    if (replay_)
        Log::Info("replaying " + options_.replayFile->string() + ": " +
                  std::to_string(replay_->frames.size()) + " frames played by " +
                  (replay_->autopilot ? "the autopilot" : "a person"));
    // Only a warning: the frames that were read are still played.
    if (replay_ && !replay_->complete)
        Log::Warning("the recording " + options_.replayFile->string() +
                     " has no end line: its session stopped without closing it");
    if (writer_) Log::Info("recording the session to " + options_.recordFile->string());
    s.audio = engine::OpenAudioOutput(options_.headless);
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
    // The services are installed before the scenes are registered and loaded, so scene code can
    // reach them from its first call.
    s.scope = std::make_unique<engine::Engine::Scope>(installed);

    RegisterScenes(*s.world);
    s.world->LoadSceneNow(kFirstSceneName);
    return true;
}

// Both loops ask this before a frame, with the number of frames already done: --frames 3 runs at
// the counts 0, 1 and 2 and stops at 3, and --frames 0 runs none. The caller chooses which clock
// `seconds` comes from.
bool Application::ShouldStop(long frames, double seconds, const FrameInput& input) const {
    if (options_.frames && frames >= *options_.frames) return true;
    if (options_.seconds && seconds >= *options_.seconds) return true;
    if (input.replayOver()) return true;
    return services_->device->quitRequested();
}

// Call it only after Prepare, since it reads services_. The setup borrows raw pointers that the
// Application keeps owning; clock, replay and writer are null when the session has no use for
// them.
FrameInput Application::MakeFrameInput() {
    FrameInput::Setup setup;
    setup.world = services_->world.get();
    setup.input = &services_->input;
    setup.clock = frameClock_.get();
    setup.autopilot = options_.bot;
    setup.replay = replay_.get();
    setup.writer = writer_.get();
    return FrameInput(setup);
}

// Nothing here sleeps, so frames run as fast as they can be computed. The limit in seconds is
// measured in game time: --seconds 10 means about 600 frames of 1/60 s.
void Application::RunHeadless(const StopSignals& stopSignals) {
    engine::World& world = *services_->world;
    FrameInput input = MakeFrameInput();
    long frames = 0;
    // The signal is looked at between frames, so the current frame is completed and Finish still
    // runs.
    while (!stopSignals.received() && !ShouldStop(frames, world.clock().unscaledTime(), input)) {
        input.Begin();
        // The world steps by what Feed returns, not by the proposed time, which lets a replay put
        // its recorded frame time in place of this one.
        world.Step(input.Feed(kFixedFrame));
        input.After();
        ++frames;
    }
    input.Finish();
    const std::string by =
        stopSignals.received() ? std::string("by ") + StopSignals::Name(stopSignals.received()) + " " : "";
    Log::Info("stopped " + by + "after " + std::to_string(frames) + " frames");
}

namespace {
// Pictures every so many seconds of game time, named by the frame they show.
class ScreenshotSeries {
public:
    // Without a folder the series is off. The fallback period of 0 is never divided by, because
    // the command line sets period and folder together and accepts only periods above zero.
    ScreenshotSeries(std::optional<double> every, std::optional<std::filesystem::path> folder)
        : every_(every.value_or(0.0)), folder_(std::move(folder)) {
        if (!folder_) return;
        std::error_code error;
        std::filesystem::create_directories(*folder_, error);
        if (error) {
            Log::Error("cannot make the screenshot folder " + folder_->string() + ": " + error.message());
            // Dropping the folder turns the series off, so the game goes on without pictures and
            // the error is logged once.
            folder_.reset();
        }
    }
    // next_ starts at 0, so the first frame is already due.
    bool Due(double time) const { return folder_ && time >= next_; }
    // Call only when Due is true, as it dereferences folder_. With a period of 2 and a time of
    // 5.1, floor(2.55) + 1 is 3, so the next picture is due at 6; at exactly 4 it is also 6, never
    // the same moment again.
    std::filesystem::path Take(double time, long frame) {
        // The next picture is on the grid of whole periods; after a long frame no burst to catch up.
        next_ = (std::floor(time / every_) + 1.0) * every_;
        // Large enough for the longest 64-bit frame number. Frame 42 becomes frame-000042.png, and
        // the padding keeps names in order up to 999999.
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06ld.png", frame);
        return *folder_ / name;
    }

private:
    double every_;
    std::optional<std::filesystem::path> folder_;
    double next_ = 0.0;
};
} // namespace

void Application::RunWindowed() {
    auto window = engine::Window::Open("Tolvane Dash", options_.windowWidth, options_.windowHeight);
    if (!window) {
        Log::Error("no window could be opened; start with --headless to play without one");
        return;
    }
    engine::World& world = *services_->world;
    // Both renderers use the window's GL functions. Declared after the window, they are destroyed
    // before it.
    engine::gl::Renderer renderer(window->gl(), window->isGles());
    engine::gl::UiRenderer uiRenderer(window->gl(), window->isGles());
    engine::UiDrawList uiList;
    FrameInput input = MakeFrameInput();
    ScreenshotSeries series(options_.screenshotEvery, options_.screenshotDir);
    // A recording or a fixed step sets the pace of game time; else it follows the real clock.
    const bool gameTimeLimits = options_.fixedStep || replay_;
    using Clock = FramePacer::Clock;
    const auto start = Clock::now();
    FramePacer pacer(start);
    auto last = start;
    long frames = 0;
    // The last frame drawn, kept for --screenshot whatever stops the game (closing the window included).
    std::optional<engine::Image> lastFrame;
    auto seconds = [&] {
        return gameTimeLimits ? world.clock().unscaledTime()
                              : std::chrono::duration<double>(Clock::now() - start).count();
    };
    while (!ShouldStop(frames, seconds(), input)) {
        input.Begin();
        // Window events arrive after Begin and before Feed, so they count for the frame about to
        // be stepped. Closing the window leaves the loop before that frame is stepped or counted.
        if (!window->PumpEvents(input.windowInput())) break;
        const auto now = Clock::now();
        const float step =
            input.Feed(options_.fixedStep ? kFixedFrame : std::chrono::duration<float>(now - last).count());
        last = now;
        world.Step(step);
        renderer.Draw(services_->systems->render, &services_->systems->particles, window->drawableSize());
        // The interface over the 3-D view, laid out on the screen being drawn.
        services_->systems->ui.SetScreenSize(window->drawableSize());
        engine::BuildUiDrawList(services_->systems->ui, uiList);
        uiRenderer.Draw(uiList, window->drawableSize());
        input.After();
        ++frames;
        // Any frame may turn out to be the last, so each one is read back. This happens before
        // Present, since a buffer swap may leave the back buffer's contents undefined.
        if (options_.screenshot) lastFrame = window->ReadPixels();
        // The series follows game time even when --seconds follows the real clock. `frames` has
        // already been raised, so the first picture is numbered 1.
        if (const double time = world.clock().unscaledTime(); series.Due(time)) {
            const auto file = series.Take(time, frames);
            SaveScreenshot(lastFrame ? *lastFrame : window->ReadPixels(), file);
        }
        window->Present();
        // Vertical sync is not available everywhere: the loop keeps its own pace.
        std::this_thread::sleep_until(pacer.NextDeadline(Clock::now(), world.clock().targetFrameRate()));
    }
    input.Finish();
    // lastFrame is filled only when --screenshot was given, so the option can be dereferenced. If
    // no frame was drawn, no picture is written.
    if (lastFrame) SaveScreenshot(*lastFrame, *options_.screenshot);
    Log::Info("window closed after " + std::to_string(frames) + " frames");
}

void Application::SaveScreenshot(const engine::Image& image, const std::filesystem::path& file) const {
    if (engine::WritePng(image, file)) {
        Log::Info("screenshot saved to " + file.string());
    } else {
        Log::Error("cannot save the screenshot to " + file.string());
    }
}

// The exit code is 2 when the recording cannot be read or created, 1 when Prepare fails and 0
// otherwise. Help is answered before any file or folder is touched.
int Application::Run() {
    if (options_.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // Headless there is no window to close: a stop signal does its work from the very start, and the
    // saved progress is flushed as the Application goes.
    std::optional<StopSignals> stopSignals;
    // Made before the preparations, so a signal that arrives during loading is seen by the first
    // check of the headless loop, which then runs no frame.
    if (options_.headless) stopSignals.emplace();
    if (!PrepareSession()) return 2;
    if (!Prepare()) return 1;
    if (options_.headless) {
        RunHeadless(*stopSignals);
    } else {
        RunWindowed();
    }
    return 0;
}

} // namespace tolvane
