#pragma once

#include "platform/object/Component.h"
#include "platform/physics2d/Physics2DTypes.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld2D;
namespace detail {
struct BodyRecord2D;
struct Physics2DImpl;
} // namespace detail

// Makes its object, with the BoxCollider2D components on the same object, a body of the 2-D physics
// world. Positions and velocities are in interface units (y up), angles in radians about the z axis.
//
// After each fixed step a moving body writes its position (x, y; z is left alone) and its turn about z
// into the object's transform. Moving the transform from game code (or moving a parent) teleports the
// body there at the next step or query, velocity kept. A kinematic body moved through its transform sweeps
// across the step, so it pushes the dynamic bodies in its way.
class Rigidbody2D final : public Component {
public:
    ENGINE_CLONEABLE(Rigidbody2D)
    Rigidbody2D() = default;
    // A copy carries the configuration (not velocity or sleep) and joins the physics world when enabled.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D type);
    // The mass in kilograms, used unless useAutoMass is on.
    float mass() const;
    void setMass(float mass);
    // When on, the mass comes from the boxes' densities and areas.
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool use);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Fraction-like damping of the velocity per second (0: none).
    float drag() const { return drag_; }
    void setDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    glm::vec2 velocity() const; // units per second
    void setVelocity(const glm::vec2& velocity);
    float angularVelocity() const; // radians per second
    void setAngularVelocity(float velocity);
    // Ignored by kinematic and static bodies.
    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);

    // A sleeping body is not simulated until something wakes it: WakeUp, a force or velocity, a move of
    // its transform, or a body that runs into it. Resting bodies fall asleep by themselves after a while.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The pose in the physics world (the transform's when the body is outside one).
    glm::vec2 position() const;
    float rotation() const;

private:
    friend class PhysicsWorld2D;
    friend struct detail::Physics2DImpl;
    void OnEnable() override;
    void OnDisable() override;
    void Changed();

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    bool freezeRotation_ = false;
    // Held while the body is outside a physics world, handed over when it joins one.
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    bool sleeping_ = false;

    PhysicsWorld2D* physics_ = nullptr;
    detail::BodyRecord2D* record_ = nullptr;
};

} // namespace engine
