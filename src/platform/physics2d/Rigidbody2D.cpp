/*
 * Gives game code one set of accessors for a body's motion, in or out of a physics world. While
 * record_ is set, the Box2D body holds velocity, spin, sleep and pose, and the calls convert
 * between units and metres. Otherwise velocity_, angularVelocity_ and sleeping_ hold the motion
 * until Physics2DImpl hands it over. Settings such as type and drag are stored here first and then
 * pushed to the body.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics2d/detail/Physics2DImpl.h"
#include "platform/physics2d/PhysicsWorld2D.h"

#include <algorithm>

namespace engine {

namespace {
b2Body* BodyOf(const detail::BodyRecord2D* record) {
    return record != nullptr ? record->body : nullptr;
}
} // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other), bodyType_(other.bodyType_), mass_(other.mass_), useAutoMass_(other.useAutoMass_),
      gravityScale_(other.gravityScale_), drag_(other.drag_), freezeRotation_(other.freezeRotation_) {
}

Rigidbody2D::~Rigidbody2D() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
    if (physics_ != nullptr) return;
    if (PhysicsWorld2D* physics = PhysicsWorld2D::Find(world())) physics->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void Rigidbody2D::Changed() {
    if (record_ != nullptr) physics_->impl_->ApplyBodySettings(*record_);
}

void Rigidbody2D::setBodyType(BodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    Changed();
}

// Box2D reports zero mass for kinematic and static bodies, so those return the configured value.
float Rigidbody2D::mass() const {
    if (const b2Body* body = BodyOf(record_); body && body->GetType() == b2_dynamicBody)
        return body->GetMass();
    return mass_;
}

// The floor of 1e-4 keeps the mass above zero, which the division in AddForce needs.
void Rigidbody2D::setMass(float mass) {
    mass_ = std::max(mass, 1e-4f);
    if (record_ != nullptr) physics_->impl_->ApplyMass(*record_);
}

void Rigidbody2D::setUseAutoMass(bool use) {
    useAutoMass_ = use;
    if (record_ != nullptr) physics_->impl_->ApplyMass(*record_);
}

// A sleeping body would not react to the new pull, so it is woken; outside a world this cancels an
// earlier Sleep.
void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    Changed();
    WakeUp();
}

void Rigidbody2D::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze) angularVelocity_ = 0.0f;
    Changed();
}

glm::vec2 Rigidbody2D::velocity() const {
    if (const b2Body* body = BodyOf(record_)) return detail::ToUnits(body->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::setVelocity(const glm::vec2& velocity) {
    if (bodyType_ == BodyType2D::Static) return;
    if (b2Body* body = BodyOf(record_)) {
        body->SetLinearVelocity(detail::ToMetres(velocity));
        if (velocity != glm::vec2(0.0f)) body->SetAwake(true);
    } else {
        velocity_ = velocity;
    }
}

float Rigidbody2D::angularVelocity() const {
    if (const b2Body* body = BodyOf(record_)) return body->GetAngularVelocity();
    return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float velocity) {
    if (bodyType_ == BodyType2D::Static) return;
    if (freezeRotation_) velocity = 0.0f;
    if (b2Body* body = BodyOf(record_)) {
        body->SetAngularVelocity(velocity);
        if (velocity != 0.0f) body->SetAwake(true);
    } else {
        angularVelocity_ = velocity;
    }
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    if (bodyType_ != BodyType2D::Dynamic) return;
    b2Body* body = BodyOf(record_);
    // An impulse of 200 on a mass of 4 adds 50 units/s here. A Force is dropped, as there is no
    // step for it to act over.
    if (body == nullptr) {
        // Outside a world a push still counts: as the velocity the body will join with.
        if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
        return;
    }
    // mass × units is mass × metres × 100: the same conversion as a position.
    switch (mode) {
    case ForceMode2D::Force:
        body->ApplyForceToCenter(detail::ToMetres(force), true);
        break;
    // An impulse of 500 on 2 kg becomes 5 in metres, so 2.5 m/s, which is the expected 500 / 2 =
    // 250 units/s.
    case ForceMode2D::Impulse:
        body->ApplyLinearImpulseToCenter(detail::ToMetres(force), true);
        break;
    }
}

// Box2D clears the velocity of a body put to sleep, so WakeUp does not resume the old motion.
void Rigidbody2D::Sleep() {
    if (b2Body* body = BodyOf(record_)) {
        if (bodyType_ != BodyType2D::Static) body->SetAwake(false);
    } else {
        sleeping_ = true;
    }
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = BodyOf(record_)) {
        if (bodyType_ != BodyType2D::Static) body->SetAwake(true);
    } else {
        sleeping_ = false;
    }
}

bool Rigidbody2D::IsSleeping() const {
    if (const b2Body* body = BodyOf(record_)) return !body->IsAwake();
    return sleeping_;
}

// Reads the Box2D body, so a transform moved since the last sync shows here only after the next
// one.
glm::vec2 Rigidbody2D::position() const {
    if (const b2Body* body = BodyOf(record_)) return detail::ToUnits(body->GetPosition());
    return glm::vec2(transform().position());
}

// The live angle can run past a full turn as the body spins, while PoseOf gives a value between
// -pi and pi.
float Rigidbody2D::rotation() const {
    if (const b2Body* body = BodyOf(record_)) return body->GetAngle();
    return detail::PoseOf(gameObject()).angle;
}

} // namespace engine
