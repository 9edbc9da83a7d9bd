#include "platform/time/GameClock.h"

#include <algorithm>

namespace engine {

void GameClock::BeginFrame(float realSeconds) {
    const float real = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    smoothedFrameTime_ =
        frameCount_ == 0 ? real : smoothedFrameTime_ + (real - smoothedFrameTime_) * kFrameTimeSmoothing;
    deltaTime_ = real * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool GameClock::BeginFixedStep() {
    // A small tolerance keeps 1/50 s frames from drifting into an extra or a missing step.
    constexpr double kTolerance = 1e-6;
    if (fixedTime_ + kFixedDeltaTime > time_ + kTolerance) return false;
    fixedTime_ += kFixedDeltaTime;
    ++fixedStepCount_;
    inFixedStep_ = true;
    return true;
}

} // namespace engine
