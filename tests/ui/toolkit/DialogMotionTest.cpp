#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/ui/DialogMotion.h"
#include "UiFixture.h"

namespace {

using ui_test::UiFixture;

constexpr engine::DialogMotionStyle kStyle{0.2f, 0.1f, 0.7f, "OpenDone", "CloseDone"};

struct Dialog {
    engine::GameObject& object;
    engine::Animator& animator;
    ui_test::Recorder& recorder;
    float Scale() const { return object.transform().localScale().x; }
};

Dialog MakeDialog(UiFixture& f) {
    auto& object = f.Box("Dialog", {0, 0}, {400, 300});
    auto& recorder = object.AddComponent<ui_test::Recorder>();
    auto& animator = engine::AddDialogMotion(object, kStyle);
    return {object, animator, recorder};
}

// With the game clock stopped (the pause dialog), "TriOpen" grows the dialog from startScale past full
// size and back to it over openSeconds of real time, then it is shown and says so; "TriClose" shrinks it
// over closeSeconds and it hides itself, saying so. Shown again, it starts over from Hidden.
TEST(DialogMotionTest, OpensAndClosesOnUnscaledTimeAndHidesItselfAtTheEnd) {
    UiFixture f;
    f.tw.world().clock().setTimeScale(0.0f);
    const float gameTime = f.tw.world().clock().time();
    Dialog d = MakeDialog(f);
    EXPECT_EQ(d.animator.updateMode, engine::TimeMode::Unscaled);
    f.Frame(3);
    EXPECT_TRUE(d.animator.IsInState(engine::kDialogStateHidden));
    EXPECT_FLOAT_EQ(d.Scale(), 1.0f) << "hidden keeps the scale it has";

    for (int round = 0; round < 2; ++round) {
        if (round == 1) d.object.SetActive(true);
        d.animator.SetTrigger(engine::kDialogTriggerOpen);
        f.Frame();
        EXPECT_TRUE(d.animator.IsInState(engine::kDialogStateOpening)) << round;
        EXPECT_NEAR(d.Scale(), kStyle.startScale, 1e-5f) << round;
        float largest = 0.0f;
        int frames = 0;
        for (; !d.animator.IsInState(engine::kDialogStateShown) && frames < 100; ++frames) {
            f.Frame();
            largest = std::max(largest, d.Scale());
        }
        EXPECT_NEAR(static_cast<float>(frames) * f.dt(), kStyle.openSeconds, 1.5f * f.dt()) << round;
        EXPECT_GT(largest, 1.01f) << round << ": a slight overshoot";
        EXPECT_LT(largest, 1.1f) << round;
        EXPECT_FLOAT_EQ(d.Scale(), 1.0f) << round;
        EXPECT_EQ(d.recorder.Count("OpenDone"), round + 1);

        d.animator.SetTrigger(engine::kDialogTriggerClose);
        float previous = d.Scale();
        for (frames = 0; d.object.activeSelf() && frames < 100; ++frames) {
            f.Frame();
            EXPECT_LE(d.Scale(), previous) << round << " frame " << frames;
            previous = d.Scale();
        }
        EXPECT_FALSE(d.object.activeSelf()) << round;
        EXPECT_NEAR(static_cast<float>(frames) * f.dt(), kStyle.closeSeconds, 2.5f * f.dt()) << round;
        EXPECT_NEAR(d.Scale(), kStyle.startScale, 1e-5f) << round;
        EXPECT_EQ(d.recorder.Count("CloseDone"), round + 1);
    }
    EXPECT_EQ(f.tw.world().clock().time(), gameTime) << "game time stood still throughout";
}

// "TriClose" works from any state: a dialog closed while it opens closes, and one opened and closed in
// the same frame ends closed, without ever saying it was shown.
TEST(DialogMotionTest, ClosingWhileOpeningCloses) {
    for (const int openFrames : {0, 3}) {
        UiFixture f;
        Dialog d = MakeDialog(f);
        d.animator.SetTrigger(engine::kDialogTriggerOpen);
        f.Frame(openFrames);
        d.animator.SetTrigger(engine::kDialogTriggerClose);
        f.Seconds(1.0);
        EXPECT_FALSE(d.object.activeSelf()) << openFrames;
        EXPECT_EQ(d.recorder.Count("OpenDone"), 0) << openFrames;
        EXPECT_EQ(d.recorder.Count("CloseDone"), 1) << openFrames;
    }
}

} // namespace
