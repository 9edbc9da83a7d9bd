#pragma once

#include "TempDir.h"
#include "TestWorld.h"

#include "platform/input/Input.h"

#include <memory>

namespace engine {
class DesktopDevice;
class GameObject;
} // namespace engine

// The whole game in a headless world, as the program runs it: the loading scene builds the pools and
// loads the main scene, whose run starter starts a run. On top of a TestWorld (seeded random source,
// settings in memory, physics and particles) it installs device services over a temporary folder and
// the frame's input, which the run reads its keys from.
class HeadlessGame {
public:
    static constexpr int kTapFinger = 1;
    // playGuide: the first launch, whose first run plays the guide; else a returning player's.
    explicit HeadlessGame(std::uint64_t seed = 1, bool playGuide = false);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    TestWorld& test() { return world_; }
    engine::World& world() { return world_.world(); }
    engine::Input& input() { return input_; }

    // One frame, its input cleared first.
    void Frame();
    // A finger's tap at an element's centre: down in one frame, up in the next. False when the element is
    // on no canvas.
    bool TapAt(const engine::GameObject& element);
    // Runs frames until the main scene has been loaded and a run is under way, tapping the menu's
    // tap-to-play control when it shows; false when that did not happen within maxFrames.
    bool PlayUntilRunning(long maxFrames = 60L * 30L);

private:
    testing_support::TempDir folder_;
    TestWorld world_;
    std::unique_ptr<engine::DesktopDevice> device_;
    engine::Input input_;
    std::unique_ptr<engine::Engine::Scope> scope_;
};
