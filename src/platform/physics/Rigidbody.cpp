/*
 * Keeps a body's settings in the component and mirrors them into a Bullet body when one exists.
 * While the component is registered record_ is set, but its btRigidBody can be missing until it is
 * built again, so accessors use the live body if there is one and the component's own fields or
 * transform otherwise. PhysicsImpl::RemoveBody copies velocity and sleep back into those fields.
 * Setters store the value first, because ApplyBodySettings reads it from the component.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {
// Null both when the component is not registered and when its record is waiting for a body to be
// built, so callers treat the two cases alike.
btRigidBody* BodyOf(detail::BodyRecord* record) {
    return record ? record->body.get() : nullptr;
}
} // namespace

// physics_ and record_ are left out and start null: the record belongs to the source, and copying
// the pointers would have two components drive one Bullet body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass_(other.mass_), useGravity_(other.useGravity_), isKinematic_(other.isKinematic_),
      interpolate_(other.interpolate_), drag_(other.drag_), angularDrag_(other.angularDrag_),
      freezeRotation_(other.freezeRotation_), freezePosition_(other.freezePosition_) {
}

Rigidbody::~Rigidbody() {
    // PhysicsImpl::DetachAll nulls physics_, so a body that outlives its physics world does
    // nothing here.
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (physics_ != nullptr) return;
    if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->Register(*this);
}

void Rigidbody::OnDisable() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void Rigidbody::setMass(float mass) {
    // The floor keeps force / mass_ in AddForce from dividing by zero: a mass of 0 is stored as
    // 0.0001.
    mass_ = std::max(mass, 1e-4f);
    if (record_ != nullptr) {
        // Out of the world until the next step builds it again; velocity and sleep are held meanwhile.
        physics_->impl_->RemoveBody(*record_);
        record_->rebuild = true;
    }
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (record_ != nullptr) detail::ApplyBodySettings(*record_, physics_->gravity());
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // A body changes kind by leaving the world and joining it again at the next step or query;
    // velocity and sleep are held meanwhile.
    if (record_ != nullptr) {
        physics_->impl_->RemoveBody(*record_);
        record_->rebuild = true;
    }
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    if (record_ != nullptr) detail::ApplyBodySettings(*record_, physics_->gravity());
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::clamp(drag, 0.0f, 1.0f);
    if (record_ != nullptr) detail::ApplyBodySettings(*record_, physics_->gravity());
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // The angular factor set below scales later torques and impulses, not the spin already there,
    // so that is cleared by hand.
    if (btRigidBody* body = BodyOf(record_); body && freeze) body->setAngularVelocity(btVector3(0, 0, 0));
    if (record_ != nullptr) detail::ApplyBodySettings(*record_, physics_->gravity());
}

void Rigidbody::setFreezePosition(glm::bvec3 freeze) {
    freezePosition_ = freeze;
    if (record_ != nullptr) detail::ApplyBodySettings(*record_, physics_->gravity());
}

glm::vec3 Rigidbody::velocity() const {
    if (const btRigidBody* body = BodyOf(record_)) return detail::ToGlm(body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    if (isKinematic_) return;
    if (btRigidBody* body = BodyOf(record_)) {
        body->setLinearVelocity(detail::ToBt(velocity));
        // Bullet does not move a sleeping body even if it has a velocity, so a non-zero one must
        // wake it; setting zero leaves it asleep.
        if (velocity != glm::vec3(0.0f)) body->activate(true);
    } else {
        velocity_ = velocity;
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (const btRigidBody* body = BodyOf(record_)) return detail::ToGlm(body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& velocity) {
    if (isKinematic_) return;
    if (btRigidBody* body = BodyOf(record_)) {
        body->setAngularVelocity(detail::ToBt(freezeRotation_ ? glm::vec3(0.0f) : velocity));
        if (velocity != glm::vec3(0.0f)) body->activate(true);
    } else {
        angularVelocity_ = freezeRotation_ ? glm::vec3(0.0f) : velocity;
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
    case ForceMode::Force:
        // The mass at the time of the call counts: a force of 10 on mass 2 adds 5, and a later
        // setMass does not change that.
        pendingAcceleration_ += force / mass_;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration_ += force;
        break;
    case ForceMode::Impulse:
        setVelocity(velocity() + force / mass_);
        break;
    case ForceMode::VelocityChange:
        setVelocity(velocity() + force);
        break;
    }
    // Force and Acceleration only fill pendingAcceleration_, which wakes nothing by itself. It
    // also covers an impulse that brings the velocity to exactly zero, where setVelocity does not
    // wake the body.
    WakeUp();
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = BodyOf(record_)) {
        if (!isKinematic_) body->setActivationState(ISLAND_SLEEPING);
    } else {
        sleeping_ = true;
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = BodyOf(record_)) {
        if (!isKinematic_) body->activate(true);
    } else {
        sleeping_ = false;
    }
}

bool Rigidbody::IsSleeping() const {
    if (const btRigidBody* body = BodyOf(record_)) return body->getActivationState() == ISLAND_SLEEPING;
    return sleeping_;
}

glm::vec3 Rigidbody::position() const {
    if (const btRigidBody* body = BodyOf(record_))
        return detail::ToGlm(body->getWorldTransform().getOrigin());
    return transform().position();
}

glm::quat Rigidbody::rotation() const {
    if (const btRigidBody* body = BodyOf(record_))
        return detail::ToGlm(body->getWorldTransform().getRotation());
    return transform().rotation();
}

} // namespace engine
