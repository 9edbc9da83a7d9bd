#include "run/contacts/ClearWay.h"

#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/BarrierInformation.h"

namespace {

void ClearBarrier(const BarrierInformation& info) {
    engine::GameObject* parent = info.parentBarrier.get();
    if (parent == nullptr || info.neverDestroy) return;
    if (auto* controller = parent->GetComponent<BarrierController>()) controller->ResetBarrier();
    parent->SetActive(false);
}

} // namespace

void ClearWayAround(engine::World& world, const glm::vec3& center, float radius) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world);
    if (physics == nullptr) return;
    // Hiding an object takes its colliders out of the physics world but leaves the components alive, so
    // the list stays valid while it is walked.
    for (engine::Collider* collider : physics->OverlapSphere(center, radius)) {
        engine::GameObject& object = collider->gameObject();
        if (const auto* info = object.GetComponent<BarrierInformation>()) ClearBarrier(*info);
    }
}
