// Frame cost of the track streamer at top speed: a pool of 60 pieces (three scenes of 20 slots, each
// piece with a row of coins, a sign and an obstacle), five of them on the track, sliding, recycled as
// they fall behind and reset over the following frames. A stand-in until the whole-game benchmark.
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/contacts/BarrierController.h"
#include "TestWorld.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainInformation.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

constexpr int kTypes = 6;
constexpr int kScenes = 3;
constexpr int kSlots = 20;
constexpr int kCoins = 12;
// World units per second per unit of the run speed, as a content scene would set it: a piece is
// recycled about every half second at top speed.
constexpr float kTrackSpeed = 20.0f;

engine::GameObject& PieceTemplate(engine::World& world, engine::GameObject& holder, int type) {
    engine::GameObject& piece = world.CreateObject(fmt::format("Piece{}", type), &holder);
    auto& information = piece.AddComponent<TerrainInformation>();
    information.codeTerrain = fmt::format("T{}", type);
    information.lengthTerrain = 10.0f + 2.0f * static_cast<float>(type);
    engine::GameObject& displays = world.CreateObject("Displays", &piece);
    world.CreateObject("Sign", &displays);
    engine::GameObject& coins = world.CreateObject("Coins", &piece);
    engine::GameObject& row = world.CreateObject("Row", &coins);
    for (int k = 0; k < kCoins; ++k)
        world.CreateObject("Coin", &row).transform().setLocalPosition({0.0f, 1.0f, static_cast<float>(k)});
    engine::GameObject& obstacle = world.CreateObject("Obstacle", &piece);
    obstacle.AddComponent<BarrierController>();
    information.containDisplays = &displays;
    information.coinDisplays = &coins;
    information.listObjectChilds = {&obstacle};
    return piece;
}

// The pool built as the loading screen does, and the streamer on the camera with the track laid.
TerrainController& BuildTrack(TestWorld& world) {
    engine::World& w = world.world();
    engine::GameObject& holder = w.CreateObject("Templates");
    holder.SetActive(false);
    engine::GameObject& poolObject = w.CreateObject("PoolTerrains");
    auto& pool = poolObject.AddComponent<CreatePoolTerrains>();
    for (int type = 0; type < kTypes; ++type)
        pool.listTypeTerrain.emplace_back(&PieceTemplate(w, holder, type));
    for (int scene = 0; scene < kScenes; ++scene) {
        std::vector<std::string> codes;
        for (int slot = 0; slot < kSlots; ++slot)
            codes.push_back(fmt::format("T{}", (slot * 7 + scene) % kTypes));
        pool.listSceneTerrain.emplace_back(codes);
    }
    Modules::poolTerrains = &poolObject;
    pool.CallStart();
    world.runner().Until([&] { return pool.complete(); }, 100000);

    engine::World::BuildScope scope(w);
    auto& track = w.CreateObject("MainCamera").AddComponent<TerrainController>([](TerrainController& t) {
        t.listIndexScenesNormal = {0, 1};
        t.listIndexScenesBonus = {2};
        t.maxShowTerrainFront = 5;
        t.numEditSpeed = kTrackSpeed;
    });
    return track;
}

void StartRun(TerrainController& track, TestWorld& world) {
    Modules::gameGuide = "NO";
    track.ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = Modules::maxSpeedGame;
    world.Frames(1);
}

// The streamer's own pass: slide, recycle, score.
void TrackLateUpdate(benchmark::State& state) {
    TestWorld world;
    TerrainController& track = BuildTrack(world);
    StartRun(track, world);
    for (auto _ : state) {
        Modules::speedGame = Modules::maxSpeedGame;
        track.LateUpdate();
    }
    state.counters["pieces_shown"] = static_cast<double>(track.listShowTerrain.size());
}
BENCHMARK(TrackLateUpdate);

// A whole frame of the world with the streamer: also the spread-out resets of the pieces just laid and
// the obstacles' per-step work.
void TrackFrame(benchmark::State& state) {
    TestWorld world;
    TerrainController& track = BuildTrack(world);
    StartRun(track, world);
    const float start = Modules::scorePlayer;
    for (auto _ : state) {
        Modules::speedGame = Modules::maxSpeedGame;
        world.Frames(1);
    }
    state.counters["units_per_frame"] =
        static_cast<double>(Modules::scorePlayer - start) / static_cast<double>(state.iterations());
}
BENCHMARK(TrackFrame);

} // namespace

BENCHMARK_MAIN();
