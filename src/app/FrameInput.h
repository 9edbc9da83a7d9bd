#pragma once

#include "app/Replay.h"
#include "bot/Autopilot.h"
#include "platform/input/Input.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace engine {
class ManualLocalClock;
class World;
} // namespace engine

namespace tolvane {

// What each frame reads before it runs, whoever gives it: the window or a player, the autopilot, or a
// recording played back. It also writes the session to a recording as it goes, at the level of the
// frame's input: after the window or the autopilot fed it and before the frame runs, so the file holds
// everything the game read.
//
// A frame goes: Begin; the window pumps its events into windowInput(); Feed (returns the time step);
// the world's step; After.
class FrameInput {
public:
    struct Setup {
        engine::World* world = nullptr;
        engine::Input* input = nullptr;            // the one the game reads
        engine::ManualLocalClock* clock = nullptr; // the device's clock while recording or replaying
        bool autopilot = false;
        const Replay* replay = nullptr;
        ReplayWriter* writer = nullptr;
        std::FILE* runLines = stdout;
    };
    explicit FrameInput(const Setup& setup);
    // The autopilot holds on to the scratch input inside: a FrameInput stays where it was made.
    FrameInput(const FrameInput&) = delete;
    FrameInput& operator=(const FrameInput&) = delete;

    void Begin();
    // Where the window puts this frame's events: the game's input, or a throwaway one while a recording
    // plays (the window is only watched for being closed then).
    engine::Input& windowInput() { return replay_ ? windowScratch_ : input_; }
    // Feeds the frame and records it; the time step is the recording's while one plays, else live.
    float Feed(float liveStep);
    void After();
    // Prints the line of a run under way.
    void Finish();

    // A recording is playing and all its frames were fed.
    bool replayOver() const { return replay_ != nullptr && next_ >= replay_->frames.size(); }

private:
    engine::World& world_;
    engine::Input& input_;
    engine::ManualLocalClock* clock_;
    const Replay* replay_;
    ReplayWriter* writer_;
    std::size_t next_ = 0;
    InputBefore before_;
    engine::Input windowScratch_;
    // While an autopilot's session plays back, the autopilot watches: it answers the dialogs as it did
    // (those taps go straight to the dialog, not through the input) and prints the run lines, while its
    // presses go here and are only compared with the recorded ones.
    engine::Input autopilotScratch_;
    std::optional<Autopilot> autopilot_;
    bool divergenceReported_ = false;
};

} // namespace tolvane
