// Frame cost of a run: the physics step with 300 track colliders scrolling towards the hero, and the
// hero, the pursuer and the camera on top, with the hero changing lane and jumping as a player would.
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "HeadlessGame.h"
#include "TestWorld.h"
#include "core/GameLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "track/streaming/TerrainController.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kColliders = 300;
constexpr float kTrackSpeed = 30.0f; // units per second towards the hero
constexpr float kPieceLength = 12.0f;
constexpr float kBehind = -30.0f;

// The track: a third ground slabs under the lanes, a third props beside the walls, a third bridges
// high over the lanes; each frame every piece moves towards the hero and the ones behind go to the front.
struct Track {
    std::vector<engine::GameObject*> pieces;
    float length = 0.0f;

    explicit Track(TestWorld& world) {
        const int rows = kColliders / 3;
        length = static_cast<float>(rows) * kPieceLength;
        for (int i = 0; i < rows; ++i) {
            const float z = kBehind + static_cast<float>(i) * kPieceLength + kPieceLength * 0.5f;
            pieces.push_back(&world.AddGroundBox({0.0f, -0.5f, z}, {16.0f, 1.0f, kPieceLength}));
            pieces.push_back(
                &world.AddGroundBox({(i % 2 == 0 ? -12.0f : 12.0f), 3.0f, z}, {3.0f, 6.0f, 4.0f}));
            pieces.push_back(&world.AddCeiling(i % 3 - 1, 14.0f, "KRV-Terrain"));
            pieces.back()->transform().setPosition({static_cast<float>(i % 3 - 1) * 5.0f, 14.5f, z});
        }
    }
    void Scroll(float seconds) {
        for (engine::GameObject* piece : pieces) {
            glm::vec3 at = piece->transform().position();
            at.z -= kTrackSpeed * seconds;
            if (at.z < kBehind) at.z += length;
            piece->transform().setPosition(at);
        }
    }
};

void StartRun(TestWorld& world) {
    Modules::gameGuide = "NO";
    Modules::distanceEnemy = 2;
    world.StartRun();
    world.Settle();
}

// A swipe every 20 frames: left, right, right, left, up.
void Play(HeroController& hero, long frame) {
    if (frame % 20 != 0) return;
    switch ((frame / 20) % 5) {
    case 0:
        hero.MoveLeft(true);
        break;
    case 1:
    case 2:
        hero.MoveRight(true);
        break;
    case 3:
        hero.MoveLeft(true);
        break;
    default:
        hero.MoveUp(true);
        break;
    }
}

void PhysicsWithTrack(benchmark::State& state) {
    TestWorld world;
    Track track(world);
    for (auto _ : state) {
        track.Scroll(world.frameTime());
        world.Frames(1);
    }
    state.counters["colliders"] = static_cast<double>(world.physics().colliderCount());
}
BENCHMARK(PhysicsWithTrack);

void RunFrameWithHeroPursuerCamera(benchmark::State& state) {
    TestWorld world;
    Track track(world);
    world.AddSideWalls();
    HeroController& hero = world.AddHero();
    world.AddPursuer();
    world.AddCamera();
    StartRun(world);
    long frame = 0;
    for (auto _ : state) {
        Play(hero, frame++);
        track.Scroll(world.frameTime());
        world.Frames(1);
    }
    state.counters["colliders"] = static_cast<double>(world.physics().colliderCount());
    state.counters["still_playing"] = Modules::statusGame == StatusGame::play ? 1.0 : 0.0;
}
BENCHMARK(RunFrameWithHeroPursuerCamera);

// The whole game's headless frame at the top speed: the track streaming its pieces (laying, resetting and
// recycling them, arming their obstacles and pick-ups), the hero, the pursuer, the camera and physics.
// The hero runs through the obstacles (its layer does not meet theirs), so one run lasts as long as the
// benchmark needs; it still stands on the ground and takes the coins in its lane. The argument is the
// minute of game time measured: /1 the first minute, /30 the thirtieth, for what grows over a long run.
// The game under way with a hero that runs through the obstacles; false (and the benchmark skipped) when
// no run started.
bool StartEndlessRun(HeadlessGame& game, benchmark::State& state) {
    if (!game.PlayUntilRunning()) {
        state.SkipWithError("no run started");
        return false;
    }
    game.test().physics().SetLayersCollide(GameLayers::kHero, GameLayers::kBarrier, false);
    return true;
}

void TrackFrameAfterMinutes(benchmark::State& state) {
    HeadlessGame game;
    if (!StartEndlessRun(game, state)) return;
    const long framesBefore = (state.range(0) - 1) * 60L * 60L;
    for (long frame = 0; frame < framesBefore; ++frame) {
        Modules::speedGame = Modules::maxSpeedGame;
        game.Frame();
    }
    for (auto _ : state) {
        Modules::speedGame = Modules::maxSpeedGame;
        game.Frame();
    }
    state.counters["still_playing"] = Modules::statusGame == StatusGame::play ? 1.0 : 0.0;
    state.counters["objects"] = static_cast<double>(game.world().objectCount());
    state.counters["colliders"] = static_cast<double>(game.test().physics().colliderCount());
    state.counters["score"] = static_cast<double>(Modules::scorePlayer);
}
// A minute of frames is measured at most, so each figure stays inside its minute.
BENCHMARK(TrackFrameAfterMinutes)->Arg(1)->Arg(30)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// The same frame with a coin magnet and a jetpack always on: the hero flies over the track, the sky coins
// and sky power-ups are laid under it and the magnet pulls them in, two timer panels count down on the
// display. Each is taken again the moment it runs out. The argument is the minute measured, as above.
void TrackFramePowerUps(benchmark::State& state) {
    HeadlessGame game;
    if (!StartEndlessRun(game, state)) return;
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    auto frame = [&] {
        Modules::speedGame = Modules::maxSpeedGame;
        if (Modules::statusGame == StatusGame::play) {
            if (!Modules::useMagnet) hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
            if (!Modules::useRocket) hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
        }
        game.Frame();
    };
    const long framesBefore = (state.range(0) - 1) * 60L * 60L;
    for (long i = 0; i < framesBefore; ++i) frame();
    const long coinsBefore = Modules::coinPlayer;
    long flying = 0;
    for (auto _ : state) {
        frame();
        flying += Modules::useRocket && Modules::useMagnet ? 1 : 0;
    }
    state.counters["still_playing"] = Modules::statusGame == StatusGame::play ? 1.0 : 0.0;
    state.counters["with_both_on"] = static_cast<double>(flying) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(game.world().objectCount());
    state.counters["coins_in_minute"] = static_cast<double>(Modules::coinPlayer - coinsBefore);
}
BENCHMARK(TrackFramePowerUps)->Arg(1)->Arg(30)->Iterations(3600)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
