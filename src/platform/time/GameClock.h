#pragma once

#include <cstdint>

namespace engine {

// The world's clock. Three kinds of time are kept apart: the frame time (scaled by timeScale), whole fixed
// physics steps of fixedDeltaTime, and game time (the sum of scaled frame times). At time scale 0 game time
// stops, so nothing moves and nothing waiting on game time fires.
class GameClock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long stall (a breakpoint, a slow disk) is not replayed in full: frames count at most this long.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    // How much of each new frame's time the smoothed frame time takes in.
    static constexpr float kFrameTimeSmoothing = 0.1f;

    // Game time in seconds. Inside a fixed step it reads the time of that step.
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timePrecise() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Scaled duration of the current frame; inside a fixed step the fixed step length.
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    // Real seconds a frame takes, smoothed over the last frames (about ten): steady enough to read a
    // frame rate from. It starts at the first frame's time; 0 before any frame.
    float smoothedFrameTime() const { return smoothedFrameTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double fixedTime() const { return fixedTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // The frame rate the real-time loop aims for; 0 or less means as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Driven by the world's frame loop.
    void BeginFrame(float realSeconds);
    // True while another fixed step is owed; advances fixed time when it is.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

private:
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float smoothedFrameTime_ = 0.0f;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
