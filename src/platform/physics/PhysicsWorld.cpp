/*
 * Connects a World's frame loop, colliders and bodies to the simulation held in impl_. BeginFrame
 * records the frame's time, which each FixedStep of that frame then compares with the clock's
 * fixed time to choose the blend for interpolated bodies. Register and Unregister keep a
 * component's physics_ pointer in line with its membership here, so a component belongs to at most
 * one physics world.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/object/Layers.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world)
    : world_(&world), impl_(std::make_unique<detail::PhysicsImpl>(*this)) {
    impl_->gravity = kDefaultGravity;
    world.AddSystem(*this);
    // Take in what the scene already holds; what comes later joins when it is enabled.
    for (const auto& root : world.roots()) {
        // Bodies go in before colliders, because a collider belongs to the nearest body that is
        // already in this world.
        for (Rigidbody* body : root->GetComponentsInChildren<Rigidbody>())
            if (body->isActiveAndEnabled()) Register(*body);
        for (Collider* collider : root->GetComponentsInChildren<Collider>())
            if (collider->isActiveAndEnabled()) Register(*collider);
    }
}

PhysicsWorld::~PhysicsWorld() {
    world_->RemoveSystem(*this);
    impl_->DetachAll();
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    return world.FindSystem<PhysicsWorld>();
}

glm::vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    impl_->gravity = gravity;
    // Body settings depend on gravity, so the bodies already registered have them applied again
    // with the new value.
    for (auto& record : impl_->bodies)
        detail::ApplyBodySettings(*record, gravity);
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // A layer outside 0 to 31 has no row or bit in the matrix, so the call changes nothing. The
    // overload taking names relies on this check too.
    if (layerA < 0 || layerB < 0 || layerA >= 32 || layerB >= 32) return;
    auto& matrix = impl_->matrix;
    const LayerMask bitA = 1u << layerA;
    const LayerMask bitB = 1u << layerB;
    if (collide) {
        // Both rows change so the matrix stays symmetric: for layers 3 and 5, row 3 gets bit 5 and
        // row 5 gets bit 3.
        matrix[layerA] |= bitB;
        matrix[layerB] |= bitA;
    } else {
        matrix[layerA] &= ~bitB;
        matrix[layerB] &= ~bitA;
    }
    impl_->RefreshAllPairs();
}

void PhysicsWorld::SetLayersCollide(std::string_view layerA, std::string_view layerB, bool collide) {
    SetLayersCollide(Layers::NameToLayer(layerA), Layers::NameToLayer(layerB), collide);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerB < 0 || layerA >= 32 || layerB >= 32) return false;
    return ((impl_->matrix[layerA] >> layerB) & 1u) != 0;
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    return (layer >= 0 && layer < 32) ? impl_->matrix[layer] : 0;
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}
std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

void PhysicsWorld::BeginFrame(World& world) {
    const GameClock& clock = world.clock();
    impl_->frameTime = clock.timePrecise();
    // A frame that owes no step still shows interpolated bodies a little further on.
    const double owed = impl_->frameTime - clock.fixedTime();
    // Runs only when less than a whole step is owed; otherwise FixedStep does the blending. With a
    // 0.02 s step and 0.005 s owed the blend is 0.25. The 1e-6 lets a gap a rounding error short
    // of a full step count as one.
    if (owed + 1e-6 < clock.fixedDeltaTime() && impl_->AnyInterpolated())
        impl_->ShowBlended(static_cast<float>(owed / clock.fixedDeltaTime()));
}

void PhysicsWorld::FixedStep(World& world, float seconds) {
    const GameClock& clock = world.clock();
    const double ahead = impl_->frameTime - clock.fixedTime();
    // With a 0.02 s step, a frame time 0.03 s ahead means another step follows and blend is capped
    // at 1; 0.01 s ahead makes this the last, with blend 0.5.
    const bool last = ahead + 1e-6 < clock.fixedDeltaTime();
    const float blend = static_cast<float>(std::clamp(ahead / clock.fixedDeltaTime(), 0.0, 1.0));
    impl_->Step(seconds, last, blend);
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.physics_ == this) return;
    // Leaves the other world first, so that no two worlds hold the same collider.
    if (collider.physics_ != nullptr) collider.physics_->Unregister(collider);
    collider.physics_ = this;
    impl_->Add(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.physics_ != this) return;
    impl_->Remove(collider);
    collider.physics_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.physics_ == this) return;
    if (body.physics_ != nullptr) body.physics_->Unregister(body);
    body.physics_ = this;
    impl_->Add(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.physics_ != this) return;
    impl_->Remove(body);
    body.physics_ = nullptr;
}

} // namespace engine
