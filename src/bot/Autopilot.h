#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Handle.h"

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Input;
class PhysicsWorld;
class World;
} // namespace engine

class HeroController;
class TerrainController;

// A player for tests, soak runs and benchmarks. It plays only through what a player has: it taps the
// menu's tap-to-play control with a finger, presses the swipe keys (left, right, up, down) and the double
// tap, follows the first-run guide (tapping the head-start button when the guide asks for it), and taps a
// dialog's button where one waits for it (it declines the continue and closes the first-game bonus). It looks ahead along the three lanes
// with ray casts and chooses from what it sees; it draws no random numbers, so a seeded game plays the
// same runs every time.
//
// It goes for the power-ups it sees in a neighbouring lane when nothing stands in the way, and rides a
// hoverboard from its stock when it would otherwise be boxed in.
//
// Call BeforeFrame before each frame (it presses keys for the frame to read) and AfterFrame after it
// (it follows the runs). Each finished run prints one line:
//   run 3: distance 1234, score 1230, coins 45, power-ups 6, ended by a head-on crash into Train (piece B04)
class Autopilot {
public:
    struct RunRecord {
        int number = 0;
        float distance = 0.0f; // world units the track covered under the hero
        long score = 0;
        int coins = 0;
        int powerUps = 0; // power-ups and boosts taken on the track
        std::string endedBy;
    };

    Autopilot(engine::World& world, engine::Input& input, std::FILE* out = stdout);

    void BeforeFrame();
    void AfterFrame();
    // Prints the line of a run still under way (the game is stopping).
    void Finish();

    const std::vector<RunRecord>& runs() const { return runs_; }

    // How far ahead it looks, in seconds of travel at the current speed.
    static constexpr float kLookAheadSeconds = 2.0f;
    // A human's delay before tapping a dialog's button.
    static constexpr float kTapDelay = 0.5f;
    // Between the guide's steps: time for the hero's move to finish.
    static constexpr float kGuidePause = 0.8f;

private:
    struct LaneView;
    enum class Threat { None, Jump, Roll, Wall };

    HeroController* Hero() const;
    TerrainController* Track() const;
    float TrackSpeed() const;
    LaneView Look(engine::PhysicsWorld& physics, int lane, float feetY, float reach) const;
    // How far ahead the nearest live power-up lies in a lane, within reach (infinity when none).
    float PowerUpAhead(engine::PhysicsWorld& physics, int lane, float feetY, float reach) const;
    // Counts the power-ups taken since the last frame, from what they change in the hub.
    void CountPowerUps();
    bool SideClear(engine::PhysicsWorld& physics, const HeroController& hero, int direction) const;
    void Steer(HeroController& hero);
    void AnswerDialogs();
    // Taps the menu's tap-to-play control, a moment after the menu shows.
    void TapToPlay();
    // Follows the first-run guide: the swipe it asks for, the double tap, then the head-start button.
    void FollowGuide();
    // A finger's tap at the centre of an element: down this frame, up the next.
    void Tap(const engine::GameObject& element);
    std::string DescribeEnd() const;
    void Report(const RunRecord& record);

    engine::World& world_;
    engine::Input& input_;
    std::FILE* out_;
    std::vector<RunRecord> runs_;
    RunRecord current_;
    bool inRun_ = false;
    bool ended_ = false;
    double waitingSince_ = -1.0; // game time a dialog began to wait for a tap
    double lastPress_ = -1.0;
    double guidePress_ = -1.0; // game time of the last press the guide asked for
    double menuSince_ = -1.0;  // game time the menu began to wait for a tap
    bool fingerDown_ = false;  // the tap's finger is down, to be lifted this frame
    glm::vec2 fingerAt_{0.0f};
    static constexpr int kFinger = 1;

    // What the hub showed of the power-ups after the last frame.
    struct PowerUpState {
        bool flags[6] = {};     // shoes, magnet, jetpack, trampoline, multiplier, hoverbike
        bool balloon = false;   // the balloon ride
        int stocks[3] = {};     // hoverboards, head starts, score boosters
        std::vector<std::pair<std::uint64_t, int>> counts; // each timer panel (by object id) and its count
    };
    PowerUpState seen_;
};
