/*
 * Puts Rigidbody2D and BoxCollider2D components into a Box2D simulation and advances it from the
 * World's fixed step. Components find it and register when enabled, unregister when disabled or
 * destroyed, and Physics2DImpl does the actual work. Register sets a component's physics_ before
 * Add sets its record_, and Unregister clears them in the opposite order, so a component with a
 * record_ can use physics_.
 */
#include "platform/physics2d/PhysicsWorld2D.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/detail/Physics2DImpl.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace engine {

PhysicsWorld2D::PhysicsWorld2D(World& world)
    : world_(&world), impl_(std::make_unique<detail::Physics2DImpl>()) {
    setGravity(kDefaultGravity);
    world.AddSystem(*this);
    // Take in what the scene already holds; what comes later joins when it is enabled.
    for (const auto& root : world.roots()) {
        for (Rigidbody2D* body : root->GetComponentsInChildren<Rigidbody2D>())
            if (body->isActiveAndEnabled()) Register(*body);
        for (BoxCollider2D* collider : root->GetComponentsInChildren<BoxCollider2D>())
            if (collider->isActiveAndEnabled()) Register(*collider);
    }
}

// Components may outlive this object, so DetachAll nulls their pointers; their destructors then
// find physics_ null and do not reach for a world that is gone.
PhysicsWorld2D::~PhysicsWorld2D() {
    world_->RemoveSystem(*this);
    impl_->DetachAll();
}

PhysicsWorld2D* PhysicsWorld2D::Find(const World& world) {
    return world.FindSystem<PhysicsWorld2D>();
}

glm::vec2 PhysicsWorld2D::gravity() const {
    return detail::ToUnits(impl_->world.GetGravity());
}

void PhysicsWorld2D::setGravity(const glm::vec2& gravity) {
    impl_->world.SetGravity(detail::ToMetres(gravity));
    // Box2D does not wake sleeping bodies for a new pull.
    for (auto& record : impl_->records)
        if (record->body->GetType() == b2_dynamicBody) record->body->SetAwake(true);
}

void PhysicsWorld2D::SyncTransforms() {
    impl_->Sync(0.0f);
}

std::size_t PhysicsWorld2D::bodyCount() const {
    return impl_->records.size();
}

std::size_t PhysicsWorld2D::colliderCount() const {
    return impl_->colliderCount;
}

// Zero or negative time skips the whole step: no transform sync, no write-back and no contact
// calls.
void PhysicsWorld2D::FixedStep(World&, float seconds) {
    if (seconds > 0.0f) impl_->Step(seconds);
}

// A body belongs to one world at a time. Registering again does nothing; coming from another
// world, it is unregistered there first, which saves the velocity and sleep state that Add
// restores here.
void PhysicsWorld2D::Register(Rigidbody2D& body) {
    if (body.physics_ == this) return;
    if (body.physics_ != nullptr) body.physics_->Unregister(body);
    body.physics_ = this;
    impl_->Add(body);
}

void PhysicsWorld2D::Unregister(Rigidbody2D& body) {
    if (body.physics_ != this) return;
    impl_->Remove(body);
    body.physics_ = nullptr;
}

void PhysicsWorld2D::Register(BoxCollider2D& collider) {
    if (collider.physics_ == this) return;
    if (collider.physics_ != nullptr) collider.physics_->Unregister(collider);
    collider.physics_ = this;
    impl_->Add(collider);
}

void PhysicsWorld2D::Unregister(BoxCollider2D& collider) {
    if (collider.physics_ != this) return;
    impl_->Remove(collider);
    collider.physics_ = nullptr;
}

} // namespace engine
