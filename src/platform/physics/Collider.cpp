#include "platform/physics/Collider.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/detail/BoxMath.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {
}

Collider::~Collider() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A trigger carried by a body is an object of its own, a solid one is part of the body's shape.
    if (record_ != nullptr) physics_->impl_->QueueReassign(*record_);
}

void Collider::MarkShapeChanged() {
    if (record_ == nullptr) return;
    record_->version = ~std::uint64_t{0};
    physics_->impl_->Queue(*record_);
}

Bounds Collider::bounds() const {
    const LocalBox local = localBox();
    const Transform& t = transform();
    return detail::BoundsOf(
        {t.TransformPoint(local.center), t.rotation(), glm::abs(local.size * t.lossyScale()) * 0.5f});
}

Rigidbody* Collider::attachedRigidbody() const {
    // The same rule the physics world applies: the nearest body in it (or, outside one, the nearest
    // enabled body).
    for (const GameObject* at = &gameObject(); at != nullptr; at = at->parentObject()) {
        Rigidbody* body = at->GetComponent<Rigidbody>();
        if (body != nullptr && (physics_ ? body->physics_ == physics_ : body->enabled())) return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (physics_ != nullptr) return;
    if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->Register(*this);
}

void Collider::OnDisable() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

} // namespace engine
