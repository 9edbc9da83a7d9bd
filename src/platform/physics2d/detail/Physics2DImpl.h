#pragma once

// Everything behind PhysicsWorld2D, Rigidbody2D and BoxCollider2D that touches Box2D. Only the 2-D
// physics .cpp files include this header.

#include "platform/physics2d/detail/Contacts2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace engine::detail {

// Divide one way and multiply back: whole units come back whole, so a body that stands still does not
// creep by rounding.
inline constexpr float kUnitsPerMetre = PhysicsWorld2D::kUnitsPerMetre;
inline constexpr float kMetresPerUnit = 1.0f / kUnitsPerMetre;

inline b2Vec2 ToMetres(const glm::vec2& units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}
inline glm::vec2 ToUnits(const b2Vec2& metres) {
    return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}

struct Fixture2D {
    BoxCollider2D* collider = nullptr;
    b2Fixture* fixture = nullptr;
};

// One Box2D body per object that has a Rigidbody2D or a BoxCollider2D in the world. Without an
// enabled Rigidbody2D the body is static and its boxes follow the transform.
struct BodyRecord2D {
    GameObject* object = nullptr;
    std::size_t index = 0; // in Physics2DImpl::records
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Fixture2D> fixtures;
    b2Body* body = nullptr;
    // The transform as this body last wrote or read it: a newer version is a move made by game code.
    std::uint64_t syncedVersion = 0;
    glm::vec2 syncedScale{1.0f};
    // The pose last written to or read from the transform, in Box2D's terms: a body that has not moved
    // since is not written back.
    b2Vec2 shownPosition{0.0f, 0.0f};
    float shownAngle = 0.0f;
    // A kinematic body moved through its transform sweeps to the target during the step, then lands on it.
    bool driven = false;
    b2Vec2 drivenTarget{0.0f, 0.0f};
    float drivenAngle = 0.0f;
    b2Vec2 ownVelocity{0.0f, 0.0f};
    float ownAngularVelocity = 0.0f;
};

struct Physics2DImpl {
    Physics2DImpl();
    ~Physics2DImpl();
    Physics2DImpl(const Physics2DImpl&) = delete;
    Physics2DImpl& operator=(const Physics2DImpl&) = delete;

    // --- registry ---
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(BoxCollider2D& collider);
    void Remove(BoxCollider2D& collider);
    // Lets every component go without touching Box2D (the world goes with the impl).
    void DetachAll();

    BodyRecord2D& RecordFor(GameObject& object);
    void DropIfEmpty(BodyRecord2D& record);
    void BuildFixture(BodyRecord2D& record, Fixture2D& slot);
    void RebuildFixtures(BodyRecord2D& record);
    // Type, gravity, damping, rotation lock and mass from the Rigidbody2D (static when there is none).
    void ApplyBodySettings(BodyRecord2D& record);
    void ApplyMass(BodyRecord2D& record);
    void ApplyMaterial(const BoxCollider2D& collider);
    // Box2D weighs the box's core only (without its skin); the density is raised to make up for it.
    static float CoreDensity(const BoxCollider2D& collider, const glm::vec2& scale);

    // --- keeping Box2D in line with the transforms ---
    // seconds > 0: before a step (kinematic moves sweep); 0: for a query (everything teleports).
    void Sync(float seconds);
    void Step(float seconds);
    void WriteBack(BodyRecord2D& record);

    b2World world{b2Vec2(0.0f, -9.81f)};
    Contacts2D contacts;
    std::vector<std::unique_ptr<BodyRecord2D>> records;
    std::unordered_map<const GameObject*, BodyRecord2D*> byObject;
    std::size_t colliderCount = 0;
};

// The pose of a transform in Box2D's terms: position in metres, turn about z in radians.
struct Pose2D {
    b2Vec2 position;
    float angle;
};
Pose2D PoseOf(const GameObject& object);
glm::vec2 PlanarScaleOf(const GameObject& object);

} // namespace engine::detail
