/*
 * Holds a box's settings and passes changes on to its Box2D fixture while the box is registered
 * with a physics world. The setters store the value, clamped where a range applies, then call
 * Changed, which does nothing until registration has set record_. The physics world sets and
 * clears physics_ and record_; code that finds record_ set relies on physics_ being set too.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include "platform/object/World.h"
#include "platform/physics2d/detail/Physics2DImpl.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>

namespace engine {

BoxCollider2D::BoxCollider2D(const BoxCollider2D& other)
    : Component(other), size_(other.size_), offset_(other.offset_), friction_(other.friction_),
      restitution_(other.restitution_), density_(other.density_), isTrigger_(other.isTrigger_) {
}

BoxCollider2D::~BoxCollider2D() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

// Without a physics world the box stays unregistered; the PhysicsWorld2D constructor can take it
// in later.
void BoxCollider2D::OnEnable() {
    if (physics_ != nullptr) return;
    if (PhysicsWorld2D* physics = PhysicsWorld2D::Find(world())) physics->Register(*this);
}

void BoxCollider2D::OnDisable() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void BoxCollider2D::setSize(const glm::vec2& size) {
    size_ = glm::abs(size);
    Changed(true);
}

void BoxCollider2D::setOffset(const glm::vec2& offset) {
    offset_ = offset;
    Changed(true);
}

void BoxCollider2D::setFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    Changed(false);
}

void BoxCollider2D::setRestitution(float restitution) {
    restitution_ = std::clamp(restitution, 0.0f, 1.0f);
    Changed(false);
}

void BoxCollider2D::setDensity(float density) {
    density_ = std::max(density, 0.0f);
    Changed(false);
}

void BoxCollider2D::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    Changed(false);
}

// A new size or offset needs a new fixture, and dropping the old one ends its contacts, so a box
// still touching another begins contact anew. Other settings are edited in place.
void BoxCollider2D::Changed(bool shape) {
    if (record_ == nullptr) return;
    detail::Physics2DImpl& impl = *physics_->impl_;
    if (!shape) {
        impl.ApplyMaterial(*this);
        return;
    }
    for (detail::Fixture2D& slot : record_->fixtures)
        if (slot.collider == this) impl.BuildFixture(*record_, slot);
    impl.ApplyMass(*record_);
    record_->body->SetAwake(true);
}

Rigidbody2D* BoxCollider2D::attachedRigidbody() const {
    return record_ != nullptr ? record_->rigidbody : nullptr;
}

} // namespace engine
