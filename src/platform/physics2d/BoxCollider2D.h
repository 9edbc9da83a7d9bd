#pragma once

#include "platform/object/Component.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld2D;
namespace detail {
struct BodyRecord2D;
struct Physics2DImpl;
} // namespace detail

// A box in the 2-D physics world, in interface units (the 480 × 800 reference screen, y up). It belongs
// to the Rigidbody2D on its own object; without one it is a static shape that follows the transform.
// `size` and `offset` are in the object's local space: the object's x/y scale scales them (a new scale is
// taken up at the next step or query).
//
// A trigger takes part in no collision response; queries still find it unless told otherwise.
// Disabling the component or deactivating its object takes it out of the physics world.
class BoxCollider2D final : public Component {
public:
    ENGINE_CLONEABLE(BoxCollider2D)
    BoxCollider2D() = default;
    // A copy carries the configuration only; it joins the physics world when attached and enabled.
    BoxCollider2D(const BoxCollider2D& other);
    ~BoxCollider2D() override;

    const glm::vec2& size() const { return size_; }
    void setSize(const glm::vec2& size);
    const glm::vec2& offset() const { return offset_; }
    void setOffset(const glm::vec2& offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    // 0: no bounce, 1: a perfect bounce.
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);
    // Mass per square metre of the physics world (a 100 × 100 unit box is one square metre); it gives the
    // body its mass only when the body asks for it (Rigidbody2D::setUseAutoMass).
    float density() const { return density_; }
    void setDensity(float density);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    // The body this box moves with, or null for a static box or one outside a physics world.
    class Rigidbody2D* attachedRigidbody() const;

private:
    friend class PhysicsWorld2D;
    friend struct detail::Physics2DImpl;
    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the box in the physics world after a change of its shape or material.
    void Changed(bool shape);

    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 offset_{0.0f};
    float friction_ = 0.4f;
    float restitution_ = 0.0f;
    float density_ = 1.0f;
    bool isTrigger_ = false;

    PhysicsWorld2D* physics_ = nullptr;
    detail::BodyRecord2D* record_ = nullptr;
};

} // namespace engine
