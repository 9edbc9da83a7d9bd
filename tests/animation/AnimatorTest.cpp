/*
 * Checks the Animator's state machine: triggers, moves at the end of a state, end messages, time
 * modes and copies. Most tests build the same small dialog controller, set a trigger or call Play,
 * step frames and then look at the state, the bones and what a DialogProbe heard. The frame counts
 * rest on one rule: the frame that takes a trigger only enters the new state, whose time starts to
 * run with the next frame. Play enters its state at once, so every frame after it counts.
 */
#include "AnimationFixture.h"

#include <string>
#include <vector>

namespace animation_test {

// What a dialog's own behaviour hears from its animator.
struct DialogProbe : Behaviour {
    // Makes the probe cloneable, which the test of copied animators needs: it instantiates a
    // dialog that carries one.
    ENGINE_CLONEABLE(DialogProbe)
    int openedCalls = 0;
    int closedCalls = 0;
    std::vector<std::string> ended; // states reported to the state-end receiver
    void OnOpened() { ++openedCalls; }
    void OnClosed() { ++closedCalls; }
    void OnStateEnd(const std::string& state) { ended.push_back(state); }
    // The animator reaches these methods by name, so the strings must match the endMessage values
    // in Dialog and the stateEndMethod set by the tests.
    void DeclareMethods(MethodTable& table) override {
        table.Add("OnOpened", &DialogProbe::OnOpened);
        table.Add("OnClosed", &DialogProbe::OnClosed);
        table.Add("OnStateEnd", &DialogProbe::OnStateEnd);
    }
};

// Adds the dialog controller to the rig. On the fixture's hero, the Open clip slides the fixture's
// own hips.
class AnimatorTest : public AnimationTest {
protected:
    // A dialog: hidden → "Open" (1 s, slides its Hips in) → "Shown" → "Close" (0.3 s, hides the dialog).
    static std::shared_ptr<AnimatorController> Dialog() {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddTimedState("Hidden", 0.0f, true);
        controller->AddState("Open", Slide("Open", "Hips", WrapMode::Once, 1.0f)).endMessage = "OnOpened";
        // Shown loops each second, and every finished cycle is reported as a state end, so a long
        // wait in it adds "Shown" entries to a probe.
        controller->AddTimedState("Shown", 1.0f, true);
        AnimatorState& close = controller->AddTimedState("Close", 0.3f);
        close.endMessage = "OnClosed";
        close.deactivateAtEnd = true;
        controller->AddTransition("Hidden", "Open", "TriOpen");
        // No trigger is named; the last argument makes the move happen when Open's clip has ended.
        controller->AddTransition("Open", "Shown", "", true);
        controller->AddTransition("Shown", "Close", "TriClose");
        return controller;
    }
    // Takes any object, so that a test can run several dialogs side by side; Open drives the
    // "Hips" found below that object.
    static Animator& DialogAnimator(GameObject& dialog) {
        auto& animator = dialog.AddComponent<Animator>();
        animator.setController(Dialog());
        return animator;
    }
    Animator& DialogAnimator() { return DialogAnimator(hero); }
};

// After the entering frame, six frames give 0.6 s and one at speed 2 adds 0.2, so x is 0.8. The
// next two frames cover the last 0.2 s and pass on to Shown.
TEST_F(AnimatorTest, TriggersMoveTheMachineAndAreUsedUp) {
    Animator& animator = DialogAnimator();
    EXPECT_EQ(animator.currentStateName(), "Hidden");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Hidden")) << "no trigger, no move";
    animator.SetTrigger("TriOpen");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_FALSE(animator.IsTriggerSet("TriOpen"));
    Frames(6); // 0.6 s of the 1 s clip, then the rest twice as fast
    animator.speed = 2.0f;
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_NEAR(hips.transform().localPosition().x, 0.8f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(hips.transform().localPosition().x, 1.0f, 1e-4f)
        << "the state's clip drove the bone to its end";
    EXPECT_TRUE(animator.IsInState("Shown")) << "moved on at the end of Open";
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesItOrIsReset) {
    Animator& animator = DialogAnimator();
    animator.SetTrigger("TriOpen");
    Frames(1);
    animator.SetTrigger("TriClose"); // too early: Open has no way out on it
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_TRUE(animator.IsTriggerSet("TriClose"));
    Frames(10);
    EXPECT_TRUE(animator.IsInState("Close")) << "used as soon as Shown was reached";

    // Here the trigger is withdrawn before any frame can take it, so Shown stays.
    animator.Play("Shown");
    animator.SetTrigger("TriClose");
    animator.ResetTrigger("TriClose");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Shown"));
}

// Of the first three frames one takes the trigger and two run Close to 0.2 s, so the dialog is
// still active. The next two pass 0.3 s, which calls OnClosed, reports the state and hides the
// object. Shown was left before a cycle ended, so "Close" is the only entry.
TEST_F(AnimatorTest, TheClosingStateCallsItsMethodAndHidesTheDialog) {
    Animator& animator = DialogAnimator();
    auto& probe = hero.AddComponent<DialogProbe>();
    animator.stateEndReceiver = &probe;
    animator.stateEndMethod = "OnStateEnd";
    animator.Play("Shown");
    animator.SetTrigger("TriClose");
    Frames(3);
    EXPECT_TRUE(hero.activeSelf()) << "0.2 s into a 0.3 s close";
    Frames(2);
    EXPECT_FALSE(hero.activeSelf());
    EXPECT_EQ(probe.closedCalls, 1);
    EXPECT_EQ(probe.ended, std::vector<std::string>{"Close"});

    // Shown again, the dialog starts over hidden and waits for its trigger.
    animator.SetTrigger("TriClose");
    // Activating the object again puts the animator back in its first state and drops the trigger
    // set while it was hidden; otherwise that stale TriClose would close the dialog as soon as it
    // had opened.
    hero.SetActive(true);
    EXPECT_TRUE(animator.IsInState("Hidden"));
    EXPECT_FALSE(animator.IsTriggerSet("TriClose"));
    animator.SetTrigger("TriOpen");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_EQ(probe.closedCalls, 1);
}

// The shot moves z from -20 to -8 in 2 s, or 0.6 a frame. Ten frames reach -14 at half the clip,
// thirty frames at time scale 0 change nothing, and ten more finish it. The next state has no
// clip, so the object keeps the shot's last pose.
TEST_F(AnimatorTest, ScriptedCameraShotHandsOverByStateNameAndFreezesAtTimeScaleZero) {
    auto shot = std::make_shared<AnimationClip>("MenuShot", 2.0f);
    shot->AddTrack("").Position(0.0f, {0.0f, 10.0f, -20.0f}).Position(2.0f, {0.0f, 5.0f, -8.0f});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("MenuShot", shot);
    controller->AddState("CameraMenuRun", nullptr, true);
    controller->AddTransition("MenuShot", "CameraMenuRun", "", true);
    auto& animator = hero.AddComponent<Animator>();
    animator.setController(controller);
    // Read before any frame is stepped: setting the controller is enough to apply the first key.
    EXPECT_FLOAT_EQ(hero.transform().position().z, -20.0f) << "posed on entry";
    Frames(10);
    EXPECT_NEAR(hero.transform().position().z, -14.0f, 1e-3f);
    world.clock().setTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(animator.IsInState("MenuShot"));
    world.clock().setTimeScale(1.0f);
    Frames(10);
    EXPECT_TRUE(animator.IsInState("CameraMenuRun"));
    EXPECT_NEAR(hero.transform().position().z, -8.0f, 1e-3f);
}

// Cycles end at 0.5 s and 1.0 s, which makes two reports, and 0.2 s of the third cycle remain.
TEST_F(AnimatorTest, ALoopingStateEndsOncePerCycle) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTimedState("Idle", 0.5f, true);
    auto& animator = hero.AddComponent<Animator>();
    animator.setController(controller);
    auto& probe = hero.AddComponent<DialogProbe>();
    animator.stateEndReceiver = &probe;
    animator.stateEndMethod = "OnStateEnd";
    Frames(12); // 1.2 s of a 0.5 s loop
    EXPECT_EQ(probe.ended, (std::vector<std::string>{"Idle", "Idle"}));
    EXPECT_NEAR(animator.stateTime(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, ACopiedAnimatorNotifiesTheCopysReceiver) {
    // A dialog template whose receiver sits on a child, as a dialog's controller script would.
    GameObject& dialog = world.CreateObject("Dialog");
    world.CreateObject("Hips", &dialog);
    GameObject& panel = world.CreateObject("Panel", &dialog);
    Animator& animator = DialogAnimator(dialog);
    auto& probe = panel.AddComponent<DialogProbe>();
    animator.stateEndReceiver = &probe;
    animator.stateEndMethod = "OnStateEnd";

    // Instantiate has to point the copy's stateEndReceiver at the probe on the copy's own Panel; a
    // receiver still aimed at the template would fill the wrong list.
    GameObject& copy = world.Instantiate(dialog);
    auto* copyAnimator = copy.GetComponent<Animator>();
    GameObject* copyPanel = copy.FindChild("Panel");
    ASSERT_NE(copyAnimator, nullptr);
    ASSERT_NE(copyPanel, nullptr);
    auto* copyProbe = copyPanel->GetComponent<DialogProbe>();
    ASSERT_NE(copyProbe, nullptr);
    EXPECT_EQ(copyAnimator->stateEndMethod, "OnStateEnd");

    copyAnimator->SetTrigger("TriOpen");
    // One frame to take the trigger and ten to play the 1 s Open.
    Frames(11);
    EXPECT_TRUE(copyAnimator->IsInState("Shown"));
    EXPECT_EQ(copyProbe->ended, std::vector<std::string>{"Open"});
    EXPECT_TRUE(probe.ended.empty()) << "the template's receiver heard the copy's dialog";

    animator.SetTrigger("TriOpen");
    Frames(11);
    EXPECT_EQ(probe.ended, std::vector<std::string>{"Open"}) << "the template still notifies its own";
    // Meanwhile the copy looped through a cycle of Shown; it opened only once.
    EXPECT_EQ(copyProbe->ended, (std::vector<std::string>{"Open", "Shown"}));
}

// Two dialogs get the same trigger at time scale 0. The unscaled one enters Open in the first
// frame and stands at 0.5 s after six; five more finish it and call OnOpened once. The normal one
// enters Open too, but its time stays at 0.
TEST_F(AnimatorTest, AnUnscaledAnimatorOpensItsDialogWhileTheGameIsPaused) {
    GameObject& pause = world.CreateObject("PauseDialog");
    GameObject& pauseHips = world.CreateObject("Hips", &pause);
    Animator& pauseAnimator = DialogAnimator(pause);
    pauseAnimator.updateMode = TimeMode::Unscaled;
    auto& pauseProbe = pause.AddComponent<DialogProbe>();
    Animator& normal = DialogAnimator();
    auto& normalProbe = hero.AddComponent<DialogProbe>();

    world.clock().setTimeScale(0.0f);
    pauseAnimator.SetTrigger("TriOpen");
    normal.SetTrigger("TriOpen");
    Frames(6);
    EXPECT_TRUE(pauseAnimator.IsInState("Open"));
    EXPECT_NEAR(pauseHips.transform().localPosition().x, 0.5f, 1e-4f) << "halfway through a 1 s open";
    Frames(5);
    EXPECT_EQ(pauseProbe.openedCalls, 1) << "the end of Open raised its event at time scale 0";
    EXPECT_TRUE(pauseAnimator.IsInState("Shown"));
    EXPECT_NEAR(pauseHips.transform().localPosition().x, 1.0f, 1e-4f);

    EXPECT_TRUE(normal.IsInState("Open")) << "the trigger is taken, but game time stands still";
    EXPECT_FLOAT_EQ(normal.stateTime(), 0.0f);
    EXPECT_FLOAT_EQ(hips.transform().localPosition().x, 0.0f);
    EXPECT_EQ(normalProbe.openedCalls, 0);

    // Back in play at half speed: the unscaled dialog still runs on real time.
    world.clock().setTimeScale(0.5f);
    // Play restarts Open from 0, so two frames give the unscaled dialog 0.2 s, while the normal
    // one, still in Open, gains 0.1 s at half speed.
    pauseAnimator.Play("Open");
    Frames(2);
    EXPECT_NEAR(pauseAnimator.stateTime(), 0.2f, 1e-4f);
    EXPECT_NEAR(normal.stateTime(), 0.1f, 1e-4f);
}

} // namespace animation_test
