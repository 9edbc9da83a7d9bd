#pragma once

#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"

#include <glm/glm.hpp>

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderRecord;
struct PhysicsImpl;
} // namespace detail

// A collision shape on a scene object. It follows the object's transform: moving, turning or scaling
// the object (or a parent) moves the shape in the physics world at the next step or query.
//
// A collider belongs to the nearest Rigidbody on its own object or an ancestor. Without one it is
// static. A trigger takes part in no collision response; it reports OnTriggerEnter instead.
// Disabling the component or deactivating its object takes it out of the physics world.
class Collider : public Component {
public:
    Collider() = default;
    // A copy carries the configuration only; it joins the physics world when it is attached and enabled.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    // The box in the object's local space, before the object's scale is applied.
    struct LocalBox {
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};
    };
    virtual LocalBox localBox() const = 0;

    // The world-space axis-aligned box around the collider as its transform stands now.
    Bounds bounds() const;
    // The body this collider is part of, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

protected:
    // Call after changing the shape so the physics world rebuilds it.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct detail::PhysicsImpl;
    void OnEnable() final;
    void OnDisable() final;

    bool isTrigger_ = false;
    PhysicsWorld* physics_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
};

} // namespace engine
