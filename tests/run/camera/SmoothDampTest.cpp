/*
 * Steps the smoothing functions frame by frame and judges the course of the values: no overshoot,
 * a bounded settling time, the same result at different frame lengths, and the short way round for
 * angles. The velocity is passed by reference and carries the spring's state from one call to the
 * next, so each loop keeps one velocity beside its value and starts it at zero to begin at rest.
 * Settle does this for the scalar tests with a fixed target; the others step by hand because they
 * move the target, use vectors or angles, or inspect the velocity.
 */
#include "platform/math/SmoothDamp.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using engine::DeltaAngle;
using engine::SmoothDamp;
using engine::SmoothDampAngle;

namespace {

// Runs the spring from rest towards a fixed target and reports each value.
std::vector<float> Settle(float from, float to, float smoothTime, float frame, float seconds) {
    std::vector<float> values;
    float value = from;
    float velocity = 0.0f;
    // The 1e-6 margin keeps rounding in the summed time from adding a frame: 0.5 s in frames of
    // 1/20 s is meant to give ten values.
    for (float t = 0.0f; t < seconds - 1e-6f; t += frame) {
        value = SmoothDamp(value, to, velocity, smoothTime, frame);
        values.push_back(value);
    }
    return values;
}

} // namespace

TEST(SmoothDampTest, ReachesAFixedTargetWithoutOvershootInAboutThreeSmoothTimes) {
    struct Case {
        float from, to, smoothTime, frame;
    };
    for (const Case& c :
         {Case{0, 5, 0.25f, 1 / 60.0f}, Case{5, 0, 0.25f, 1 / 30.0f}, Case{-3, 12, 0.5f, 1 / 60.0f},
          Case{10, 9, 0.05f, 1 / 60.0f}, Case{0, 5, 0.25f, 0.3f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.from << " -> " << c.to << " in " << c.smoothTime << " by " << c.frame);
        const float distance = std::abs(c.to - c.from);
        const auto values = Settle(c.from, c.to, c.smoothTime, c.frame, 4.0f * c.smoothTime + c.frame);
        float previousGap = distance;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The sign makes the gap positive short of the target in either direction: from 5 to
            // 0, a value of 2 gives (0 - 2) * -1 = 2. A negative gap is an overshoot.
            const float gap = (c.to - values[i]) * (c.to > c.from ? 1.0f : -1.0f);
            ASSERT_GE(gap, 0.0f) << "past the target at frame " << i;
            ASSERT_LE(gap, previousGap) << "moved away at frame " << i;
            previousGap = gap;
            const float t = static_cast<float>(i + 1) * c.frame;
            // A spring that eases in: after 2.5 smoothing times about 4 % of the way is still to go, after
            // 3.5 under 1 %.
            if (t <= 2.5f * c.smoothTime) {
                EXPECT_GT(gap, 0.02f * distance) << "too stiff at " << t;
            }
            if (t >= 3.5f * c.smoothTime) {
                EXPECT_LT(gap, 0.01f * distance) << "too soft at " << t;
            }
        }
    }
}

TEST(SmoothDampTest, SameCourseWhateverTheFrameRate) {
    const auto at60 = Settle(0.0f, 5.0f, 0.25f, 1 / 60.0f, 0.5f);
    const auto at20 = Settle(0.0f, 5.0f, 0.25f, 1 / 20.0f, 0.5f);
    const auto at2 = Settle(0.0f, 5.0f, 0.25f, 0.5f, 0.5f);
    EXPECT_NEAR(at60.back(), at20.back(), 1e-3f);
    EXPECT_NEAR(at60.back(), at2.back(), 1e-3f);
}

TEST(SmoothDampTest, StopsOnTheTargetWhenItsSpeedWouldCarryItPast) {
    float velocity = 50.0f; // rushing towards a target only 1 away
    // At 50 units a second, 0.1 s would cover 5 units, so the step has to end on the target and
    // clear the speed, or the next call would start with it.
    const float value = SmoothDamp(0.0f, 1.0f, velocity, 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, FollowingATargetThatMovesThenStopsNeverPassesIt) {
    // A lane change: the target slides 5 units in 0.4 s and stops; the follower lags and eases in.
    float value = 0.0f;
    float velocity = 0.0f;
    const float frame = 1 / 60.0f;
    float maxValue = 0.0f;
    for (int i = 1; i <= 120; ++i) {
        const float t = static_cast<float>(i) * frame;
        const float target = std::min(t / 0.4f, 1.0f) * 5.0f;
        value = SmoothDamp(value, target, velocity, 0.25f, frame);
        EXPECT_LE(value, target + 1e-5f) << "ahead of the target at " << t;
        maxValue = std::max(maxValue, value);
    }
    // The target stops at 0.4 s, which leaves 1.6 s of the 2 s run, over six smoothing times, to
    // close the lag.
    EXPECT_NEAR(value, 5.0f, 0.01f);
    EXPECT_LE(maxValue, 5.0f);
}

TEST(SmoothDampTest, NoTimeNoChange) {
    float velocity = 3.0f;
    EXPECT_FLOAT_EQ(SmoothDamp(2.0f, 7.0f, velocity, 0.25f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(velocity, 3.0f);
    // A zero smoothing time is the stiffest spring: there at once.
    velocity = 0.0f;
    EXPECT_NEAR(SmoothDamp(2.0f, 7.0f, velocity, 0.0f, 1 / 60.0f), 7.0f, 1e-4f);
}

TEST(SmoothDampTest, VectorsSmoothEachComponent) {
    glm::vec3 velocity(0.0f);
    glm::vec3 value(0.0f);
    for (int i = 0; i < 120; ++i)
        value = SmoothDamp(value, glm::vec3(5.0f, -2.0f, 0.0f), velocity, 0.25f, 1 / 60.0f);
    EXPECT_NEAR(value.x, 5.0f, 1e-3f);
    EXPECT_NEAR(value.y, -2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(value.z, 0.0f);
}

TEST(SmoothDampTest, AnglesTakeTheShortWayRound) {
    struct Case {
        float from, to, delta;
    };
    // A half turn counts as +180 whether the target is 180 or -180, and whole turns drop out: 720
    // to 1 is 1.
    for (const Case& c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{0, -180, 180},
                          Case{720, 1, 1}, Case{-90, 90, 180}, Case{359, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-4f);
    }

    float angle = 350.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 120; ++i) {
        angle = SmoothDampAngle(angle, 10.0f, velocity, 0.25f, 1 / 60.0f);
        ASSERT_GE(angle, 350.0f - 1e-3f); // through 0, never back through 180
        ASSERT_LE(angle, 370.0f + 1e-3f);
    }
    // The angle is not wrapped and ends near 370, so it is compared with 10 through DeltaAngle,
    // where a full turn makes no difference.
    EXPECT_NEAR(DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}
