// Frame cost of the engine core: an empty frame, a frame with many deferred calls pending, a frame
// beside many parked (inactive) objects, and a track piece's copy-activate-park cycle.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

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

// --- track pieces: a template of 30 objects, copied, activated and parked as a pool does ---------------

constexpr int kPieceObjects = 30;
constexpr float kPieceLength = 30.0f;

// A part of a track piece (a coin, an obstacle's script): a little work each frame. Counts its own
// copies alive and the Update calls all parts received, so a benchmark can check its scene.
struct PiecePart : engine::Behaviour {
    ENGINE_CLONEABLE(PiecePart)
    static inline int alive = 0;
    static inline long updates = 0;
    float phase = 0.0f;
    PiecePart() { ++alive; }
    PiecePart(const PiecePart& other) : engine::Behaviour(other), phase(other.phase) { ++alive; }
    ~PiecePart() override { --alive; }
    void Update() override {
        phase = std::fmod(phase + 0.1f, 6.2831853f);
        ++updates;
    }
};

// The piece's root and 29 children in three lanes; every object carries a PiecePart, the first
// `colliders` of them a box collider too (the rest are decoration). The template is left inactive.
engine::GameObject& MakePieceTemplate(engine::World& world, int colliders) {
    engine::GameObject& root = world.CreateObject("Piece");
    for (int i = 0; i < kPieceObjects; ++i) {
        engine::GameObject& part = i == 0 ? root : world.CreateObject("Part", &root);
        part.AddComponent<PiecePart>();
        if (i > 0) part.transform().setLocalPosition({(i % 3 - 1) * 5.0f, 0.5f, (i / 3) * 3.0f});
        if (i < colliders) part.AddComponent<engine::BoxCollider>().setSize({4.0f, 1.0f, 2.0f});
    }
    root.SetActive(false);
    return root;
}

// Whether a ray straight down onto z (in the middle lane, under which a piece's root and the parts of
// its middle lane stand) meets a collider.
bool ColliderUnder(engine::PhysicsWorld& physics, float z) {
    engine::RaycastHit hit;
    return physics.Raycast({0.0f, 50.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 100.0f);
}

// A frame of 100 busy behaviours beside N parked objects, each with a behaviour and a box collider:
// N / 30 copies of a 30-object piece (the template itself inactive too, so N + 30 parked when N > 0).
// Every copy has been active for a frame before it was parked, as a pool's pieces have.
struct Ticking : engine::Behaviour {
    ENGINE_CLONEABLE(Ticking)
    float phase = 0.0f;
    long frames = 0;
    void Update() override {
        phase = std::fmod(phase + 0.1f, 6.2831853f);
        ++frames;
    }
};
void FrameWithParkedObjects(benchmark::State& state) {
    const int parked = static_cast<int>(state.range(0));
    const int copies = parked / kPieceObjects;
    engine::World world;
    engine::PhysicsWorld physics(world);
    std::vector<Ticking*> busy;
    for (int i = 0; i < 100; ++i) busy.push_back(&world.CreateObject("Busy").AddComponent<Ticking>());

    std::vector<engine::GameObject*> pool;
    if (parked > 0) {
        engine::GameObject& piece = MakePieceTemplate(world, kPieceObjects);
        for (int c = 0; c < copies; ++c) {
            engine::GameObject& copy = world.Instantiate(piece);
            copy.transform().setPosition({0.0f, 0.0f, static_cast<float>(c + 1) * kPieceLength * 2.0f});
            copy.SetActive(true);
            pool.push_back(&copy);
        }
        world.Step(kFrame);
        if (copies > 0 && !ColliderUnder(physics, pool.back()->transform().position().z)) {
            state.SkipWithError("an active copy has no collider in the physics world");
            return;
        }
        for (engine::GameObject* copy : pool) copy->SetActive(false);
        world.Step(kFrame);
        if (copies > 0 && ColliderUnder(physics, pool.back()->transform().position().z)) {
            state.SkipWithError("a parked copy's collider is still in the physics world");
            return;
        }
    }
    if (PiecePart::alive != (parked > 0 ? (copies + 1) * kPieceObjects : 0)) {
        state.SkipWithError("the scene does not hold the parked objects it claims");
        return;
    }

    const long partUpdates = PiecePart::updates;
    const long busyFrames = busy.front()->frames;
    long steps = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        ++steps;
    }
    if (PiecePart::updates != partUpdates) state.SkipWithError("a parked behaviour was updated");
    if (busy.front()->frames != busyFrames + steps || busy.back()->frames != busyFrames + steps)
        state.SkipWithError("a busy behaviour missed a frame");
    state.counters["parked"] = static_cast<double>(parked > 0 ? (copies + 1) * kPieceObjects : 0);
}
BENCHMARK(FrameWithParkedObjects)->Arg(0)->Arg(1000)->Arg(10000);

// One pool cycle of a 30-object piece with 24 colliders: copy it from its inactive template, activate
// the copy, a frame, park it, a frame, and destroy it. Destruction happens at the end of the next
// frame, so at most one spent copy is alive beside the template at any time (memory stays bounded) and
// each iteration also pays for releasing the previous iteration's copy.
void CopyAndActivatePiece(benchmark::State& state) {
    engine::World world;
    engine::PhysicsWorld physics(world);
    engine::GameObject& piece = MakePieceTemplate(world, 24);
    piece.transform().setPosition({0.0f, 0.0f, 100.0f});
    world.Step(kFrame);

    { // The cycle once, checked: the copy's colliders are in the physics world only while it is active.
        engine::GameObject& copy = world.Instantiate(piece);
        copy.SetActive(true);
        world.Step(kFrame);
        const bool hitWhileActive = ColliderUnder(physics, 100.0f);
        copy.SetActive(false);
        world.Step(kFrame);
        const bool hitWhileParked = ColliderUnder(physics, 100.0f);
        world.Destroy(copy);
        world.Step(kFrame);
        if (!hitWhileActive || hitWhileParked) {
            state.SkipWithError("the copy's colliders do not follow its active flag");
            return;
        }
        if (PiecePart::alive != kPieceObjects) {
            state.SkipWithError("the destroyed copy is still alive");
            return;
        }
    }

    for (auto _ : state) {
        engine::GameObject& copy = world.Instantiate(piece);
        copy.SetActive(true);
        world.Step(kFrame);
        copy.SetActive(false);
        world.Step(kFrame);
        world.Destroy(copy);
    }
    world.Step(kFrame);
    if (PiecePart::alive != kPieceObjects) state.SkipWithError("spent copies pile up");
}
BENCHMARK(CopyAndActivatePiece)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
