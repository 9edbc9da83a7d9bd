// The cost of the interface's 2-D physics: a column of timer panels on the 480 × 800 reference screen,
// stepping while it settles, while it keeps falling (the bottom panel goes back to the top now and
// then, as panels come and go in play) and once it sleeps; and an overlap query over the column.

#include "platform/object/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr glm::vec2 kPanelSize{160.0f, 40.0f};

struct Column {
    World world;
    PhysicsWorld2D physics{world};
    std::vector<Rigidbody2D*> panels;
    std::size_t bottom = 0;

    explicit Column(int count) {
        GameObject& floor = world.CreateObject("Floor");
        floor.transform().setPosition({400.0f, -50.0f, 0.0f});
        floor.AddComponent<BoxCollider2D>().setSize({160.0f, 100.0f});
        for (int i = 0; i < count; ++i) {
            GameObject& panel = world.CreateObject("Panel");
            panel.transform().setPosition({400.0f, 30.0f + 45.0f * static_cast<float>(i), 0.0f});
            panel.AddComponent<BoxCollider2D>().setSize(kPanelSize);
            panel.AddComponent<Rigidbody2D>().setFreezeRotation(true);
            panels.push_back(panel.GetComponent<Rigidbody2D>());
        }
    }

    // The lowest panel leaves and comes back above the top one: the others fall a panel's height.
    void Cycle() {
        float top = 0.0f;
        for (const Rigidbody2D* panel : panels)
            top = std::max(top, panel->position().y);
        panels[bottom]->transform().setPosition({400.0f, top + 60.0f, 0.0f});
        bottom = (bottom + 1) % panels.size();
    }
};

// Steps of a column that is always moving: every 10 steps the bottom panel goes to the top.
void BM_FallingColumnStep(benchmark::State& state) {
    Column column(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        if (++step % 10 == 0) {
            state.PauseTiming();
            column.Cycle();
            state.ResumeTiming();
        }
        column.physics.FixedStep(column.world, kStep);
    }
    state.counters["panels"] = static_cast<double>(column.panels.size());
}
BENCHMARK(BM_FallingColumnStep)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

// Steps of a column that has come to rest and fallen asleep.
void BM_SleepingColumnStep(benchmark::State& state) {
    Column column(static_cast<int>(state.range(0)));
    for (int i = 0; i < 500; ++i)
        column.physics.FixedStep(column.world, kStep);
    if (!column.panels.back()->IsSleeping()) {
        state.SkipWithError("the column did not fall asleep");
        return;
    }
    for (auto _ : state)
        column.physics.FixedStep(column.world, kStep);
    state.counters["panels"] = static_cast<double>(column.panels.size());
}
BENCHMARK(BM_SleepingColumnStep)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

// Which panels lie under a box the size of one panel, over a settled column.
void BM_OverlapBoxOverColumn(benchmark::State& state) {
    Column column(static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i)
        column.physics.FixedStep(column.world, kStep);
    const glm::vec2 at = column.panels[column.panels.size() / 2]->position();
    for (auto _ : state)
        benchmark::DoNotOptimize(column.physics.OverlapBox(at, kPanelSize));
}
BENCHMARK(BM_OverlapBoxOverColumn)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
