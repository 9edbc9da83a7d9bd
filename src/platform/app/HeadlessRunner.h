#pragma once

#include "platform/input/Input.h"
#include "platform/object/World.h"

namespace engine {

// Steps a world with fixed frame times, as tests, bots and benchmarks need: the same frames every run.
class HeadlessRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit HeadlessRunner(World& world, Input* input = nullptr, float frameTime = kFrameTime)
        : world_(world), input_(input), frameTime_(frameTime) {}

    void Frame() {
        if (input_ != nullptr) input_->BeginFrame();
        world_.Step(frameTime_);
    }
    void Frames(long count) {
        for (long i = 0; i < count; ++i) Frame();
    }
    // Runs frames until at least this many seconds of frame time have passed.
    void Seconds(double seconds) {
        const long count = static_cast<long>(seconds / frameTime_ + 0.5);
        Frames(count);
    }
    // Runs frames until the condition holds, at most maxFrames; returns whether it held.
    template <class Condition> bool Until(Condition&& condition, long maxFrames) {
        for (long i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

private:
    World& world_;
    Input* input_;
    float frameTime_;
};

} // namespace engine
