// The interface's cost per frame during a run: the whole game headless, its score label changing every
// frame, and one draw list built from the main scene's canvases per iteration (text shaping included,
// as the labels change). The game's own frame runs outside the timing.
#include "core/GameLayers.h"
#include "core/Modules.h"
#include "HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/draw/UiDrawList.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/TextMesh.h"
#include "platform/ui/UiWorld.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void InRunDisplayFrame(benchmark::State& state) {
    HeadlessGame game;
    if (!game.PlayUntilRunning()) {
        state.SkipWithError("no run started");
        return;
    }
    // The hero runs through the obstacles, so the run lasts as long as the benchmark.
    game.test().physics().SetLayersCollide(GameLayers::kHero, GameLayers::kBarrier, false);
    const engine::UiWorld& ui = *engine::UiWorld::Find(game.world());
    engine::UiDrawList list;
    engine::BuildUiDrawList(ui, list); // warm: storage grown, the labels laid out once
    const std::size_t shapedBefore = engine::text::ShapeCount();
    long frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame();
        if (engine::Label* score = Modules::textScorePlay.get())
            score->text = std::to_string(1000000 + ++frame);
        state.ResumeTiming();
        engine::BuildUiDrawList(ui, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["canvases"] = static_cast<double>(list.canvasOrder.size());
    state.counters["graphics"] = static_cast<double>(list.graphics);
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["shaped_per_frame"] =
        static_cast<double>(engine::text::ShapeCount() - shapedBefore) / iterations;
    state.counters["still_playing"] = Modules::statusGame == StatusGame::play ? 1.0 : 0.0;
}
BENCHMARK(InRunDisplayFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace

// The program's main comes with ReshapeBench.cpp, the other benchmark of this folder.
