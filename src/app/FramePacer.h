#pragma once

#include <chrono>
#include <cstdint>

namespace tolvane {

// Paces the window's frames to a steady rate without the display's vertical sync. Deadlines lie on a
// fixed grid counted from one moment (the n-th is that moment + n periods), so sleeps that wake late do
// not add up to drift; a frame that runs over by more than a whole period moves the grid to now instead
// of rushing the frames it missed.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : anchor_(start), deadline_(start) {}

    // The moment the next frame may begin, for a frame that ended at now; 0 frames a second or less
    // means no waiting.
    Clock::time_point NextDeadline(Clock::time_point now, int framesPerSecond) {
        if (framesPerSecond <= 0) {
            Restart(now, framesPerSecond);
            return now;
        }
        if (framesPerSecond != framesPerSecond_) Restart(deadline_, framesPerSecond);
        ++count_;
        deadline_ = anchor_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                  static_cast<double>(count_) / framesPerSecond));
        const auto period = std::chrono::duration<double>(1.0 / framesPerSecond);
        if (now - deadline_ > period) {
            Restart(now, framesPerSecond);
            return now;
        }
        return deadline_;
    }

private:
    void Restart(Clock::time_point at, int framesPerSecond) {
        anchor_ = deadline_ = at;
        count_ = 0;
        framesPerSecond_ = framesPerSecond;
    }

    Clock::time_point anchor_;
    Clock::time_point deadline_;
    std::int64_t count_ = 0;
    int framesPerSecond_ = 0;
};

} // namespace tolvane
