#include "run/contacts/ClearWay.h"

#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/BarrierInformation.h"
#include "run/pickups/ItemInformation.h"

namespace {

void ClearBarrier(const BarrierInformation& info) {
    engine::GameObject* parent = info.parentBarrier.get();
    if (parent == nullptr || info.neverDestroy) return;
    if (auto* controller = parent->GetComponent<BarrierController>()) controller->ResetBarrier();
    parent->SetActive(false);
}

// The gate and the tunnel markers stay: the camera and the hoverbike permission need them in place.
void ClearItem(ItemInformation& item) {
    switch (item.typeItem) {
    case TypeItems::nextGate:
    case TypeItems::startTunner:
    case TypeItems::endTunner: return;
    default: break;
    }
    item.ResetItem();
    item.gameObject().SetActive(false);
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
        if (auto* item = object.GetComponent<ItemInformation>()) ClearItem(*item);
    }
}
