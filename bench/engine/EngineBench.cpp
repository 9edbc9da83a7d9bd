// Frame cost of the engine core: an empty frame, and a frame with many deferred calls pending.
#include <benchmark/benchmark.h>

#include "platform/object/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Waiter : engine::Behaviour {
    ENGINE_CLONEABLE(Waiter)
    int fired = 0;
    void Fire() { ++fired; }
    void DeclareMethods(engine::MethodTable& m) override { m.Add("Fire", &Waiter::Fire); }
};

void EmptySceneFrame(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(EmptySceneFrame);

// 10 000 calls pending far in the future: the frame only looks at the earliest.
void FrameWithPendingDeferredCalls(benchmark::State& state) {
    engine::World world;
    const int pending = static_cast<int>(state.range(0));
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 100; ++i) waiters.push_back(&world.CreateObject("W").AddComponent<Waiter>());
    for (int i = 0; i < pending; ++i) waiters[i % 100]->Invoke("Fire", 1.0e6f + static_cast<float>(i));
    for (auto _ : state) world.Step(kFrame);
    state.counters["pending"] = static_cast<double>(world.invokes().pendingCount());
}
BENCHMARK(FrameWithPendingDeferredCalls)->Arg(10000);

// Scheduling and firing: 10 000 calls due within the next 100 frames, fired as they come due.
void ScheduleAndFireDeferredCalls(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        auto& waiter = world.CreateObject("W").AddComponent<Waiter>();
        for (int i = 0; i < 10000; ++i) waiter.Invoke("Fire", static_cast<float>(i % 100) * kFrame);
        for (int f = 0; f < 102; ++f) world.Step(kFrame);
        benchmark::DoNotOptimize(waiter.fired);
        if (waiter.fired != 10000) state.SkipWithError("not every call fired");
    }
}
BENCHMARK(ScheduleAndFireDeferredCalls)->Unit(benchmark::kMillisecond);

// A frame of 1 000 behaviours with per-frame calls, the size of a busy run scene.
struct Ticker : engine::Behaviour {
    ENGINE_CLONEABLE(Ticker)
    int frames = 0;
    void Update() override { ++frames; }
};
void FrameWithThousandBehaviours(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) world.CreateObject("T").AddComponent<Ticker>();
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(FrameWithThousandBehaviours);

} // namespace

BENCHMARK_MAIN();
