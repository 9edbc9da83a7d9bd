#include "app/FramePacer.h"

#include <gtest/gtest.h>

using tolvane::FramePacer;
using namespace std::chrono_literals;

namespace {
constexpr auto kPeriod = std::chrono::duration<double>(1.0 / 60.0);
FramePacer::Clock::time_point At(std::chrono::duration<double> since, FramePacer::Clock::time_point start) {
    return start + std::chrono::duration_cast<FramePacer::Clock::duration>(since);
}
} // namespace

// Frames that cost a little and sleeps that wake a little late still begin on the 60-a-second grid: after
// ten minutes the deadline is where ten minutes of frames put it.
TEST(FramePacerTest, KeepsTheGridWithoutDrift) {
    const auto start = FramePacer::Clock::time_point{} + 1000s;
    FramePacer pacer(start);
    auto deadline = start;
    const long frames = 60 * 600;
    for (long i = 0; i < frames; ++i) {
        // The frame's work, plus waking from the last sleep up to 2 ms late.
        const auto workAndLateWake = std::chrono::microseconds(3000 + (i * 7919) % 9000);
        deadline = pacer.NextDeadline(deadline + workAndLateWake, 60);
    }
    EXPECT_LE(std::chrono::abs(deadline - At(frames * kPeriod, start)), 1us);
}

TEST(FramePacerTest, ALongFrameMovesTheGridInsteadOfRushingTheMissedFrames) {
    const auto start = FramePacer::Clock::time_point{} + 1000s;
    FramePacer pacer(start);
    auto deadline = pacer.NextDeadline(start + 1ms, 60);
    EXPECT_EQ(deadline, At(kPeriod, start));
    // Late by less than a period: the next frame starts at once, and the grid stays.
    const auto late = At(2.5 * kPeriod, start);
    EXPECT_EQ(pacer.NextDeadline(late, 60), At(2 * kPeriod, start));
    // A stall of half a second: no burst of frames to catch up; the following frame is one period on.
    const auto stalled = late + 500ms;
    EXPECT_EQ(pacer.NextDeadline(stalled, 60), stalled);
    EXPECT_EQ(pacer.NextDeadline(stalled + 2ms, 60), At(kPeriod, stalled));
    // Another rate starts its grid at the deadline reached; none at all waits for nothing.
    const auto atThirty = pacer.NextDeadline(stalled + 3ms, 30);
    EXPECT_EQ(atThirty, At(kPeriod, stalled) + std::chrono::duration_cast<FramePacer::Clock::duration>(
                                                   std::chrono::duration<double>(1.0 / 30.0)));
    EXPECT_EQ(pacer.NextDeadline(stalled + 4ms, 0), stalled + 4ms);
}
