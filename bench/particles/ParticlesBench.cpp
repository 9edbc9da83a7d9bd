// Frame cost of the particle systems: the run's idle effect pools, a busy frame of live particles, and
// the start-up cost of drawing the game's icons.
#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/random/Random.h"
#include "scenes/effects/ParticleEffects.h"
#include "scenes/icons/GameIcons.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ParticleScene {
    ParticleScene() : scope(Services()) {}
    engine::EngineServices Services() {
        engine::EngineServices services;
        services.world = &world;
        services.random = &random;
        return services;
    }
    engine::World world;
    engine::Random random{1};
    engine::Engine::Scope scope;
    engine::ParticleWorld particles{world};
};

// The pick-up pools, the continue ring and the board splinters built and idle, as during most of a run.
void FrameWithIdleEffectPools(benchmark::State& state) {
    ParticleScene scene;
    engine::GameObject& holder = scene.world.CreateObject("PoolOthers");
    tolvane::BuildPickupParticlePools(scene.world, holder, {});
    tolvane::BuildRebornRing(scene.world);
    tolvane::BuildSkisSplinters(scene.world);
    for (auto _ : state)
        scene.world.Step(kFrame);
    state.counters["systems"] = static_cast<double>(scene.particles.systems().size());
}
BENCHMARK(FrameWithIdleEffectPools);

// Systems streaming without pause, each holding about range(1) live particles.
void FrameWithLiveParticles(benchmark::State& state) {
    ParticleScene scene;
    const int systems = static_cast<int>(state.range(0));
    const float alive = static_cast<float>(state.range(1));
    for (int i = 0; i < systems; ++i) {
        auto& system = scene.world.CreateObject("Stream").AddComponent<engine::ParticleSystem>();
        system.loop = true;
        system.burst = 0;
        system.lifetimeMin = system.lifetimeMax = 1.0f;
        system.rate = alive; // a second's worth alive at any time
        system.maxParticles = static_cast<int>(alive) + 10;
        system.Play();
    }
    for (int f = 0; f < 90; ++f)
        scene.world.Step(kFrame); // fill up
    for (auto _ : state)
        scene.world.Step(kFrame);
    std::size_t live = 0;
    for (const engine::ParticleSystem* system : scene.particles.systems())
        live += system->particles().size();
    state.counters["particles"] = static_cast<double>(live);
}
BENCHMARK(FrameWithLiveParticles)->Args({10, 200})->Args({40, 200});

// Drawing every icon into the atlas, once at start-up.
void DrawGameIcons(benchmark::State& state) {
    for (auto _ : state) {
        tolvane::GameIcons icons = tolvane::BuildGameIcons();
        benchmark::DoNotOptimize(icons.atlas->rgba.data());
    }
}
BENCHMARK(DrawGameIcons)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
