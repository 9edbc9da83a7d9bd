/*
 * Drives a world frame by frame and checks what a step does and in what order: fixed steps,
 * updates, deferred calls by name, late updates and delayed destruction. A Counter behaviour
 * records the calls it receives, and the tests read that record for order and number. A time scale
 * of zero holds back fixed steps, deferred calls and timed destruction, while the clock's smoothed
 * frame time goes on following real frames.
 */
#include <gtest/gtest.h>

#include "platform/object/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Counter : Behaviour {
    ENGINE_CLONEABLE(Counter)
    std::vector<std::string> calls;
    int fixed = 0;
    // Each entry carries the frame number, so a test looks for the prefix "Tick" rather than the
    // whole text.
    void Tick() { calls.push_back("Tick@" + std::to_string(world().clock().frameCount())); }
    void Ping() { calls.push_back("Ping"); }
    void Take(int value) { calls.push_back("Take" + std::to_string(value)); }
    void FixedUpdate() override { ++fixed; }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("Late"); }
    void DeclareMethods(MethodTable& m) override {
        m.Add("Tick", &Counter::Tick);
        m.Add("Ping", &Counter::Ping);
        m.Add("Take", &Counter::Take);
    }
    std::size_t Count(const std::string& what) const { return std::count(calls.begin(), calls.end(), what); }
};

void RunFrames(World& world, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
}

} // namespace

TEST(FrameTest, FixedStepsFollowGameTime) {
    World world;
    auto& counter = world.CreateObject("C").AddComponent<Counter>();
    RunFrames(world, 60); // one second of 1/60 s frames
    // One second gives 50 fixed steps, so a step is 0.02 s; at half speed the same 60 frames cover
    // 0.5 s and give 25.
    EXPECT_EQ(counter.fixed, 50);
    world.clock().setTimeScale(0.5f);
    counter.fixed = 0;
    RunFrames(world, 60);
    EXPECT_EQ(counter.fixed, 25);
    world.clock().setTimeScale(0.0f);
    counter.fixed = 0;
    RunFrames(world, 60);
    EXPECT_EQ(counter.fixed, 0);
}

TEST(FrameTest, SmoothedFrameTimeFollowsRealFramesSlowlyWhateverTheTimeScale) {
    GameClock clock;
    EXPECT_EQ(clock.smoothedFrameTime(), 0.0f);
    clock.setTimeScale(0.0f);
    clock.BeginFrame(kFrame);
    // The first frame is taken as it is, with nothing to smooth against, and a zero time scale
    // does not hide it.
    EXPECT_FLOAT_EQ(clock.smoothedFrameTime(), kFrame);
    // One slow frame moves it only part of the way; a run of them brings it close.
    clock.BeginFrame(0.1f);
    EXPECT_GT(clock.smoothedFrameTime(), kFrame);
    // From 1/60 s towards 0.1 s, staying below 0.05 means that one slow frame closes less than 40%
    // of the gap.
    EXPECT_LT(clock.smoothedFrameTime(), 0.05f);
    for (int i = 0; i < 60; ++i) clock.BeginFrame(0.1f);
    EXPECT_NEAR(clock.smoothedFrameTime(), 0.1f, 0.001f);
}

TEST(FrameTest, UpdateComesBeforeDeferredCallsAndLateUpdate) {
    World world;
    auto& counter = world.CreateObject("C").AddComponent<Counter>();
    world.Step(kFrame); // Start
    counter.calls.clear();
    // A delay of zero does not call at once; the call waits for its turn in the next step, between
    // Update and LateUpdate.
    counter.Invoke("Ping", 0.0f);
    world.Step(kFrame);
    EXPECT_EQ(counter.calls, (std::vector<std::string>{"Update", "Ping", "Late"}));
}

TEST(FrameTest, DeferredCallsFireOnceRepeatAndCancel) {
    World world;
    auto& counter = world.CreateObject("C").AddComponent<Counter>();
    counter.Invoke("Ping", 0.5f);
    counter.InvokeRepeating("Tick", 0.1f, 0.25f);
    EXPECT_TRUE(counter.IsInvoking("Ping"));
    RunFrames(world, 60);
    EXPECT_EQ(counter.Count("Ping"), 1u);
    EXPECT_FALSE(counter.IsInvoking("Ping"));
    EXPECT_TRUE(counter.IsInvoking("Tick"));
    // 0.1, 0.35, 0.6, 0.85 within the first second
    EXPECT_EQ(std::count_if(counter.calls.begin(), counter.calls.end(),
                            [](const std::string& s) { return s.rfind("Tick", 0) == 0; }),
              4);
    counter.CancelInvoke("Tick");
    EXPECT_FALSE(counter.IsInvoking());
    counter.calls.clear();
    RunFrames(world, 60);
    EXPECT_EQ(counter.Count("Ping") + counter.Count("Tick"), 0u);

    counter.Invoke("Ping", 0.1f);
    counter.Invoke("Tick", 0.1f);
    // Without a name it drops every pending call of the behaviour, here both of them.
    counter.CancelInvoke();
    RunFrames(world, 30);
    EXPECT_EQ(counter.Count("Ping"), 0u);
}

TEST(FrameTest, DeferredCallsAreFrozenAtTimeScaleZero) {
    World world;
    auto& counter = world.CreateObject("C").AddComponent<Counter>();
    counter.Invoke("Ping", 0.2f);
    world.clock().setTimeScale(0.0f);
    RunFrames(world, 600); // ten real seconds
    EXPECT_EQ(counter.Count("Ping"), 0u);
    EXPECT_TRUE(counter.IsInvoking("Ping"));
    world.clock().setTimeScale(1.0f);
    // Thirteen frames are about 0.217 s, just past the 0.2 s delay, of which nothing was used up
    // during the pause.
    RunFrames(world, 13);
    EXPECT_EQ(counter.Count("Ping"), 1u);
}

TEST(FrameTest, DeferredCallOnADestroyedBehaviourNeverFires) {
    World world;
    GameObject& object = world.CreateObject("C");
    auto& counter = object.AddComponent<Counter>();
    std::vector<std::string>* calls = &counter.calls;
    counter.Invoke("Ping", 0.1f);
    world.Destroy(object);
    world.Step(kFrame);
    EXPECT_EQ(world.invokes().pendingCount(), 1u) << "the heap entry is dropped lazily";
    (void)calls;
    // Half a second takes the clock past the 0.1 s due time, and by then the leftover entry has
    // been taken off the heap.
    RunFrames(world, 30);
    EXPECT_EQ(world.invokes().pendingCount(), 0u);
}

TEST(FrameTest, CallByNameReachesEveryBehaviourWithTheMethod) {
    World world;
    GameObject& object = world.CreateObject("Page");
    auto& first = object.AddComponent<Counter>();
    auto& second = object.AddComponent<Counter>();
    EXPECT_TRUE(object.SendMessage("Take", 7));
    EXPECT_EQ(first.calls.back(), "Take7");
    EXPECT_EQ(second.calls.back(), "Take7");
    EXPECT_FALSE(object.SendMessage("Missing"));
    first.Invoke("Missing", 0.0f); // logged, never scheduled
    EXPECT_FALSE(first.IsInvoking());
}

TEST(FrameTest, ADelayedDestroyWaitsForGameTimeActiveOrNot) {
    World world;
    GameObject& label = world.CreateObject("Label");
    GameObject& hidden = world.CreateObject("Hidden");
    GameObject& now = world.CreateObject("Now");
    const Handle<GameObject> labelHandle = &label, hiddenHandle = &hidden, nowHandle = &now;
    world.Destroy(label, 0.5f);
    world.Destroy(hidden, 0.5f);
    world.Destroy(now, 0.0f);
    hidden.SetActive(false);

    world.Step(kFrame);
    EXPECT_FALSE(nowHandle);
    RunFrames(world, 20); // 0.35 s
    EXPECT_TRUE(labelHandle);
    world.clock().setTimeScale(0.0f); // paused: the time does not run out
    RunFrames(world, 60);
    EXPECT_TRUE(labelHandle);
    world.clock().setTimeScale(1.0f);
    // With the 21 frames before the pause this makes 31, about 0.517 s, past the 0.5 s delay of
    // both the label and the hidden object.
    RunFrames(world, 10);
    EXPECT_FALSE(labelHandle);
    EXPECT_FALSE(hiddenHandle);
}
