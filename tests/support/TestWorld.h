#pragma once

#include "platform/app/HeadlessRunner.h"
#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/app/WorldSystems.h"
#include "platform/random/Random.h"
#include "platform/store/MemorySettingsStore.h"
#include "run/contacts/BarrierTypes.h"

#include <glm/vec3.hpp>
#include <memory>

class BarrierInformation;
class CameraController;
class EnemyController;
class HeroController;

// A small headless world for tests and benchmarks: the engine services installed for its lifetime (the
// world, a seeded random source, a settings store in memory), a clean state hub, 3-D and 2-D physics,
// particles, and builders for the few objects a run needs: ground, barriers of each kind, the track's side
// walls, the hero with its rig and contact handling, the pursuer and the camera. Every builder returns what
// it made so a caller can add more to it (an obstacle group's BarrierController, an item, a moving part).
// Frames advance with fixed frame times.
class TestWorld {
public:
    static constexpr float kLaneWidth = 5.0f;
    static constexpr float kGroundWidth = 16.0f; // covers the three lanes and their shoulders
    static constexpr float kGroundThickness = 1.0f;
    static constexpr float kSideWallX = 8.0f; // wall centre, beyond the edge lanes
    static constexpr glm::vec3 kBarrierSize{3.0f, 2.5f, 1.0f};

    explicit TestWorld(std::uint64_t seed = 1, float frameTime = engine::HeadlessRunner::kFrameTime);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::World& world() { return world_; }
    engine::PhysicsWorld& physics() { return systems_->physics; }
    engine::PhysicsWorld2D& physics2d() { return systems_->physics2d; }
    engine::ParticleWorld& particles() { return systems_->particles; }
    engine::UiWorld& ui() { return systems_->ui; }
    engine::HeadlessRunner& runner() { return runner_; }
    engine::Random& random() { return random_; }
    engine::MemorySettingsStore& store() { return store_; }
    // The engine's input (screen 480 x 800 until set): feed it, then FrameWithInput.
    engine::Input& input() { return input_; }

    // A slab of walkable ground (layer "KRV-Terrain") whose top is at topY, across all lanes, from
    // zFrom to zTo along the track.
    engine::GameObject& AddGround(float zFrom, float zTo, float topY = 0.0f, float width = kGroundWidth);
    // Ground as a box of any centre and size.
    engine::GameObject& AddGroundBox(const glm::vec3& center, const glm::vec3& size);
    // An obstacle (layer "KRV-Barrier") of the given kind standing on y = bottomY in a lane (-1, 0, 1)
    // at z, with its BarrierInformation; size is (width, height, length).
    BarrierInformation& AddBarrier(TypeBarrier kind, int lane, float z, const glm::vec3& size = kBarrierSize,
                                   float bottomY = 0.0f);
    // The two walls that bound the track beyond the edge lanes (never removed, marked as walls).
    void AddSideWalls(float zFrom = -60.0f, float zTo = 240.0f, float height = 30.0f);
    // An overhead object (layer "Default" unless given) whose underside is at undersideY over a lane.
    engine::GameObject& AddCeiling(int lane, float undersideY, const char* layer = "Default");
    // The hero, as the hub's main character, standing on the ground at y = 0.
    HeroController& AddHero();
    // The pursuer behind the hero (add the hero first).
    EnemyController& AddPursuer();
    // The main camera with its run follow.
    CameraController& AddCamera();

    HeroController* hero() const { return hero_; }
    EnemyController* pursuer() const { return pursuer_; }
    CameraController* camera() const { return camera_; }

    // The run begins: status play, the hero (and the pursuer and camera when present) restarted.
    void StartRun();
    // Lets the hero settle on the ground for a few frames (the settling push after a restart).
    void Settle(int frames = 20) { runner_.Frames(frames); }
    void Frames(long count) { runner_.Frames(count); }
    void Seconds(double seconds) { runner_.Seconds(seconds); }
    float frameTime() const { return frameTime_; }
    // One frame that reads what was fed to input() since the last one; the input is then cleared.
    void FrameWithInput() {
        runner_.Frame();
        input_.BeginFrame();
    }

private:
    engine::World world_;
    engine::Random random_;
    engine::MemorySettingsStore store_;
    engine::Input input_;
    std::unique_ptr<engine::WorldSystems> systems_;
    engine::HeadlessRunner runner_;
    std::unique_ptr<engine::Engine::Scope> scope_;
    float frameTime_;
    HeroController* hero_ = nullptr;
    EnemyController* pursuer_ = nullptr;
    CameraController* camera_ = nullptr;
};
