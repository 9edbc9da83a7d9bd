#pragma once

#include "platform/object/Component.h"
#include "platform/physics/PhysicsTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
struct PhysicsImpl;
} // namespace detail

// Makes its object (with the non-trigger colliders on it and below it) a body the physics world moves.
//
// Dynamic (not kinematic): gravity, forces and contacts move it; after each step its pose is written to
// the transform. Game code may still move it through the transform: the move is applied to the body
// (velocity kept) at the next step or query.
// Kinematic: only the transform moves it; it pushes dynamic bodies and still reports contacts and
// triggers with static colliders and other bodies.
//
// With interpolation on, the transform shows the pose blended between the last two steps, so a body
// moved by physics looks smooth between fixed steps; position() and rotation() are the physics pose.
class Rigidbody final : public Component {
public:
    ENGINE_CLONEABLE(Rigidbody)
    Rigidbody() = default;
    // A copy carries the configuration (not velocity or sleep) and joins the physics world when attached.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool interpolate) { interpolate_ = interpolate; }
    // Fractions of the velocity lost per second, from 0 (none) to 1.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Axes along which the body never moves by physics (the transform may still move it).
    glm::bvec3 freezePosition() const { return freezePosition_; }
    void setFreezePosition(glm::bvec3 freeze);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const; // radians per second
    void setAngularVelocity(const glm::vec3& velocity);
    // Ignored by kinematic bodies. Force and Acceleration act during the next step; Impulse and
    // VelocityChange change the velocity at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // A sleeping body is not simulated until something wakes it: WakeUp, a force or velocity, a move of
    // its transform, or a body that runs into it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The pose of the body in the physics world (without interpolation).
    glm::vec3 position() const;
    glm::quat rotation() const;

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend struct detail::PhysicsImpl;
    void OnEnable() override;
    void OnDisable() override;

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool interpolate_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    glm::bvec3 freezePosition_{false};
    // Held while the body is outside a physics world, handed over when it joins one.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingAcceleration_{0.0f};
    bool sleeping_ = false;

    PhysicsWorld* physics_ = nullptr;
    detail::BodyRecord* record_ = nullptr;
};

} // namespace engine
