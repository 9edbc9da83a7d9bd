/*
 * Builds a small game world in code: the constructor installs the engine services and resets the
 * state hub, then the Add methods place boxes and game objects in the world. Ground, barriers,
 * walls and ceilings all go through one box helper that gives them their layer and collider. The
 * hero, pursuer and camera builders also keep a pointer to what they made, and StartRun uses these
 * pointers to restart whichever of them exist. Add them before StartRun, since it skips the ones
 * that are still missing.
 */
#include "TestWorld.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "run/camera/CameraController.h"
#include "run/contacts/BarrierInformation.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "scenes/characters/CharacterSetup.h"

#include <string>

namespace {
constexpr const char* kTerrainLayer = "KRV-Terrain";
constexpr const char* kBarrierLayer = "KRV-Barrier";

engine::GameObject& Box(engine::World& world, const std::string& name, const char* layer,
                        const glm::vec3& center, const glm::vec3& size) {
    engine::GameObject& object = world.CreateObject(name);
    object.setLayer(layer);
    object.transform().setPosition(center);
    object.AddComponent<engine::BoxCollider>().setSize(size);
    return object;
}
} // namespace

TestWorld::TestWorld(std::uint64_t seed, float frameTime)
    : random_(seed), runner_(world_, nullptr, frameTime), frameTime_(frameTime) {
    engine::EngineServices services;
    services.world = &world_;
    services.random = &random_;
    services.store = &store_;
    services.input = &input_;
    // The services hold plain pointers to members. The scope is declared after those members, so
    // it is destroyed before them.
    scope_ = std::make_unique<engine::Engine::Scope>(services);
    Modules::RestoreInitialValues();
    systems_ = std::make_unique<engine::WorldSystems>(world_);
}

TestWorld::~TestWorld() {
    // The hub keeps handles only; they read empty once the world is gone.
    Modules::mainCharacter.reset();
}

engine::GameObject& TestWorld::AddGroundBox(const glm::vec3& center, const glm::vec3& size) {
    return Box(world_, "Ground", kTerrainLayer, center, size);
}

engine::GameObject& TestWorld::AddGround(float zFrom, float zTo, float topY, float width) {
    const float length = zTo - zFrom;
    // Callers give the walkable top and the track range, while the box wants its centre. From z =
    // -10 to 50 with the top at 0, the centre is y = -0.5, z = 20.
    return AddGroundBox({0.0f, topY - kGroundThickness * 0.5f, zFrom + length * 0.5f},
                        {width, kGroundThickness, length});
}

BarrierInformation& TestWorld::AddBarrier(TypeBarrier kind, int lane, float z, const glm::vec3& size,
                                          float bottomY) {
    engine::World::BuildScope scope(world_);
    // The lane number becomes an x position: lane -1 is x = -5. With the default height of 2.5 and
    // bottomY 0, the centre is at y = 1.25.
    engine::GameObject& object =
        Box(world_, "Barrier", kBarrierLayer,
            {static_cast<float>(lane) * kLaneWidth, bottomY + size.y * 0.5f, z}, size);
    auto& info = object.AddComponent<BarrierInformation>();
    info.typeBarrier = kind;
    return info;
}

void TestWorld::AddSideWalls(float zFrom, float zTo, float height) {
    engine::World::BuildScope scope(world_);
    const float length = zTo - zFrom;
    // Side takes the values -1 and 1, which puts the wall centres at x = -8 and 8. The walls are 1
    // thick, so their inner faces are at 7.5 from the middle.
    for (int side = -1; side <= 1; side += 2) {
        engine::GameObject& wall =
            Box(world_, side < 0 ? "WallLeft" : "WallRight", kBarrierLayer,
                {static_cast<float>(side) * kSideWallX, height * 0.5f, zFrom + length * 0.5f},
                {1.0f, height, length});
        auto& info = wall.AddComponent<BarrierInformation>();
        info.neverDestroy = true;
        info.isWallLeft = side < 0;
        info.isWallRight = side > 0;
    }
}

engine::GameObject& TestWorld::AddCeiling(int lane, float undersideY, const char* layer) {
    constexpr float kThickness = 1.0f;
    // An undersideY of 3 puts the centre at 3.5. The slab is 4 wide, 1 narrower than its lane, and
    // spans z = -3 to 3.
    return Box(world_, "Ceiling", layer,
               {static_cast<float>(lane) * kLaneWidth, undersideY + kThickness * 0.5f, 0.0f},
               {kLaneWidth - 1.0f, kThickness, 6.0f});
}

HeroController& TestWorld::AddHero() {
    hero_ = &BuildHero(world_);
    // Physics reports a resting touch as a contact, so the hero learns what it stands on at once.
    hero_->transform().setPosition({0.0f, 0.0f, 0.0f});
    Modules::mainCharacter = &hero_->gameObject();
    return *hero_;
}

EnemyController& TestWorld::AddPursuer() {
    pursuer_ = &BuildPursuer(world_);
    pursuer_->transform().setPosition({pursuer_->pointX, 0.0f, pursuer_->pointZNear});
    return *pursuer_;
}

CameraController& TestWorld::AddCamera() {
    engine::World::BuildScope scope(world_);
    engine::GameObject& object = world_.CreateObject("MainCamera");
    camera_ = &object.AddComponent<CameraController>();
    ApplyCameraTuning(*camera_);
    // Read after the tuning call, so an originPoint set there is the one used.
    object.transform().setPosition(camera_->originPoint);
    return *camera_;
}

void TestWorld::StartRun() {
    // The status is already play when the restarts below run.
    Modules::statusGame = StatusGame::play;
    if (camera_ != nullptr) camera_->CallStart();
    if (hero_ != nullptr) hero_->ReStart();
    if (pursuer_ != nullptr) pursuer_->ReStart(false);
}
