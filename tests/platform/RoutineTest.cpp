/*
 * Checks how routines advance with the world's steps: waiting for a frame, for game seconds, for a
 * condition or for another routine, and how they end by finishing, by being stopped or with their
 * owner. A test behaviour writes a line to its log at each stage, and the tests step the world in
 * fixed frames and read that log. The world's routine count shows whether anything is still
 * pending afterwards.
 */
#include <gtest/gtest.h>

#include "platform/object/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Runner : Behaviour {
    ENGINE_CLONEABLE(Runner)
    std::vector<std::string> log;
    bool flag = false;

    Routine Waits() {
        // The frame number goes into the log, so a test can tell a start inside StartRoutine
        // (begin@0) from one put off to the next step.
        log.push_back("begin@" + std::to_string(world().clock().frameCount()));
        co_await NextFrame{};
        log.push_back("frame@" + std::to_string(world().clock().frameCount()));
        co_await WaitSeconds{0.5f};
        log.push_back("seconds");
        // The lambda captures the runner and reads the flag each time it is called, so a test can
        // set it long after the wait began.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
    }
    Routine Child() {
        co_await WaitSeconds{0.1f};
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Immediate() {
        log.push_back("immediate");
        // Without a co_return or co_await in its body this would not be a coroutine. It has no
        // wait, so it runs to its end in one go.
        co_return;
    }
};

void RunFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

} // namespace

TEST(RoutineTest, WaitsForFramesSecondsAndConditions) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    runner.StartRoutine(runner.Waits());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin@0"})) << "a routine runs at once up to its first wait";
    world.Step(kFrame);
    EXPECT_EQ(runner.log.back(), "frame@1");
    // The half second starts at frame 1. After 29 more frames 29/60 = 0.483 s have passed; two
    // more make 31/60 = 0.517 s, which clears the limit without resting on exact float sums at 30.
    RunFrames(world, 29);
    EXPECT_EQ(runner.log.back(), "frame@1") << "0.5 s not yet over";
    RunFrames(world, 2);
    EXPECT_EQ(runner.log.back(), "seconds");
    RunFrames(world, 10);
    EXPECT_EQ(runner.log.back(), "seconds");
    runner.flag = true;
    world.Step(kFrame);
    EXPECT_EQ(runner.log.back(), "until");
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(RoutineTest, SecondsAreGameTime) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    runner.StartRoutine(runner.Waits());
    world.Step(kFrame);
    world.clock().setTimeScale(0.0f);
    // 300 frames would be 5 s at normal speed, ten times the wait, yet at time scale 0 no game
    // time passes.
    RunFrames(world, 300);
    EXPECT_EQ(runner.log.back(), "frame@1");
}

TEST(RoutineTest, StopsWithItsOwner) {
    World world;
    GameObject& object = world.CreateObject("R");
    auto& runner = object.AddComponent<Runner>();
    RoutineId id = runner.StartRoutine(runner.Waits());
    EXPECT_TRUE(runner.IsRoutineRunning(id));
    world.Destroy(object);
    // The count is read after a step, once the destroy has been carried through.
    world.Step(kFrame);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(RoutineTest, StopOneOrAll) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    RoutineId first = runner.StartRoutine(runner.Waits());
    // A second run of the same method, which must survive the stop of the first: stopping goes by
    // id, not by routine body.
    runner.StartRoutine(runner.Waits());
    runner.StopRoutine(first);
    EXPECT_FALSE(runner.IsRoutineRunning(first));
    EXPECT_EQ(world.routines().count(), 1u);
    runner.StopAllRoutines();
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(RoutineTest, AwaitingARoutineWaitsForIt) {
    World world;
    auto& runner = world.CreateObject("R").AddComponent<Runner>();
    runner.StartRoutine(runner.Parent());
    int frames = 0;
    // The frame limit keeps a wait that never ends from hanging the test. 0.1 s is 6 frames, and
    // the tolerance below allows two either way.
    while (runner.log.empty() && frames < 100) {
        world.Step(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.1f, 2 * kFrame);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child done"})) << "the parent waits for the child";
    world.Step(kFrame); // the parent sees the finished child at the next pass
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child done", "parent after child"}));

    runner.StartRoutine(runner.Immediate());
    EXPECT_EQ(runner.log.back(), "immediate");
    EXPECT_EQ(world.routines().count(), 0u);
}
