// The cost of one physics step in a run: the track's pieces (static box colliders) all move towards
// the hero every step, as the track scrolls them, while the hero's dynamic body rests on them. And the
// cost of one ray among static colliders that stand still.

#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr float kPieceLength = 10.0f;
constexpr int kRows = 100; // three lanes each: 300 colliders

struct RunScene {
    World world;
    PhysicsWorld physics{world};
    std::vector<GameObject*> pieces;
    GameObject* hero = nullptr;

    explicit RunScene(int pieceCount) {
        for (int i = 0; i < pieceCount; ++i) {
            GameObject& piece = world.CreateObject("Piece");
            const int lane = i % 3 - 1;
            const int row = i / 3;
            piece.transform().setPosition({lane * 5.0f, -0.5f, row * kPieceLength});
            piece.AddComponent<BoxCollider>().setSize({5.0f, 1.0f, kPieceLength});
            pieces.push_back(&piece);
        }
        hero = &world.CreateObject("Hero");
        hero->transform().setPosition({0.0f, 1.0f, 0.0f});
        Rigidbody& body = hero->AddComponent<Rigidbody>();
        body.setFreezeRotation(true);
        body.setInterpolate(true);
        GameObject& box = world.CreateObject("HeroCollider", hero);
        box.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        box.AddComponent<BoxCollider>().setSize({1.0f, 2.0f, 1.0f});
        for (int i = 0; i < 50; ++i)
            Scroll(), world.Step(kStep); // settle on the ground
    }

    // The track's late pass: every piece moves towards the hero; one that falls behind goes to the front.
    void Scroll() {
        const float span = kPieceLength * static_cast<float>(pieces.size() / 3);
        for (GameObject* piece : pieces) {
            glm::vec3 at = piece->transform().position();
            at.z -= 0.3f;
            if (at.z < -2.0f * kPieceLength) at.z += span;
            piece->transform().setPosition(at);
        }
    }
};

// One fixed step of the physics system alone: colliders catch up with their moved transforms, Bullet
// steps, the body writes back, contacts are compared.
void BM_PhysicsStep(benchmark::State& state) {
    RunScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.Scroll();
        state.ResumeTiming();
        scene.physics.FixedStep(scene.world, kStep);
    }
    state.counters["colliders"] = static_cast<double>(scene.physics.colliderCount());
    benchmark::DoNotOptimize(scene.hero->transform().position());
}
BENCHMARK(BM_PhysicsStep)->Arg(3 * kRows)->Unit(benchmark::kMicrosecond);

// The still part of a scene: n static pieces on a grid that nothing moves, and the hero's body. It runs
// 4 s first, as a scene in play has: Bullet moves still objects into its tree of fixed ones and
// balances that tree a little each step.
struct StillScene {
    World world;
    PhysicsWorld physics{world};
    GameObject* hero = nullptr;
    GameObject* spare = nullptr; // an inactive object with a collider, to switch on and off

    explicit StillScene(int pieceCount) {
        for (int i = 0; i < pieceCount; ++i) {
            GameObject& piece = world.CreateObject("Piece");
            piece.transform().setPosition({(i % 30) * 6.0f, -0.5f, (i / 30) * 11.0f});
            piece.AddComponent<BoxCollider>().setSize({5.0f, 1.0f, kPieceLength});
        }
        hero = &world.CreateObject("Hero");
        hero->transform().setPosition({0.0f, 1.0f, 0.0f});
        hero->AddComponent<Rigidbody>().setFreezeRotation(true);
        hero->AddComponent<BoxCollider>().setSize({1.0f, 2.0f, 1.0f});
        spare = &world.CreateObject("Spare");
        spare->transform().setPosition({3.0f, 4.0f, 3.0f});
        spare->AddComponent<BoxCollider>();
        spare->SetActive(false);
        for (int i = 0; i < 200; ++i)
            world.Step(kStep);
    }
};

// A ground ray when nothing has moved since the last step: its cost should not grow with the scene.
void BM_RayAmongStillColliders(benchmark::State& state) {
    StillScene scene(static_cast<int>(state.range(0)));
    RaycastHit hit;
    const glm::vec3 origin = scene.hero->transform().position();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.physics.Raycast(origin, {0.0f, -1.0f, 0.0f}, hit));
    state.counters["colliders"] = static_cast<double>(scene.physics.colliderCount());
}
BENCHMARK(BM_RayAmongStillColliders)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Bringing the physics world in line when nothing moved: it should not grow with the scene either.
void BM_SyncWithNothingMoved(benchmark::State& state) {
    StillScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.physics.SyncTransforms();
}
BENCHMARK(BM_SyncWithNothingMoved)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One object with a collider switched on among n colliders, up to the physics world being in line
// again; and switched off.
void BM_ColliderJoins(benchmark::State& state) {
    StillScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.spare->SetActive(true);
        scene.physics.SyncTransforms();
        state.PauseTiming();
        scene.spare->SetActive(false);
        scene.physics.SyncTransforms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColliderJoins)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ColliderLeaves(benchmark::State& state) {
    StillScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.spare->SetActive(true);
        scene.physics.SyncTransforms();
        state.ResumeTiming();
        scene.spare->SetActive(false);
        scene.physics.SyncTransforms();
    }
}
BENCHMARK(BM_ColliderLeaves)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole 50 Hz frame of that scene: the track's moves, the behaviour passes, one physics step and the
// hero's ground ray.
void BM_RunFrame(benchmark::State& state) {
    RunScene scene(3 * kRows);
    RaycastHit hit;
    for (auto _ : state) {
        scene.Scroll();
        scene.world.Step(kStep);
        benchmark::DoNotOptimize(
            scene.physics.Raycast(scene.hero->transform().position(), {0.0f, -1.0f, 0.0f}, hit));
    }
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

// One ray straight down onto one of N static box colliders (a square grid of 1 x 1 x 1 boxes, 3 apart)
// that have not moved since the last step. The rays take the colliders in turn; each hits its target.
void RayAmongColliders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    World world;
    PhysicsWorld physics(world);
    std::vector<glm::vec3> tops;
    std::vector<Collider*> targets;
    for (int i = 0; i < count; ++i) {
        GameObject& box = world.CreateObject("Box");
        const glm::vec3 at{static_cast<float>(i % side) * 3.0f, 0.0f, static_cast<float>(i / side) * 3.0f};
        box.transform().setPosition(at);
        targets.push_back(&box.AddComponent<BoxCollider>());
        tops.push_back(at + glm::vec3{0.0f, 10.0f, 0.0f});
    }
    world.Step(kStep);

    const glm::vec3 down{0.0f, -1.0f, 0.0f};
    RaycastHit hit;
    for (int i = 0; i < count; ++i) {
        if (!physics.Raycast(tops[i], down, hit) || hit.collider != targets[i] ||
            std::abs(hit.distance - 9.5f) > 1e-3f) {
            state.SkipWithError("a ray does not hit the collider under it");
            return;
        }
    }

    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.Raycast(tops[next], down, hit));
        benchmark::DoNotOptimize(hit.collider);
        if (++next == tops.size()) next = 0;
    }
    state.counters["colliders"] = static_cast<double>(count);
}
BENCHMARK(RayAmongColliders)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
