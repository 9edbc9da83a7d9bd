#include "platform/physics/detail/PhysicsImpl.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

namespace {
struct PairInfo {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    int layer = 0;
};

PairInfo InfoOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
        return {body, false, body->layer};
    }
    const auto* collider = static_cast<const ColliderRecord*>(object->getUserPointer());
    return {collider->body, collider->trigger, collider->layer};
}
} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const PairInfo a = InfoOf(proxy0);
    const PairInfo b = InfoOf(proxy1);
    if (a.body == b.body) return false; // two static colliders, or a body with its own parts
    if (a.trigger && b.trigger) return false;
    return ((matrix_[a.layer & 31] >> (b.layer & 31)) & 1u) != 0;
}

PhysicsImpl::PhysicsImpl(PhysicsWorld& world) : owner(world) {
    matrix.fill(kAllLayers);
    // Each body carries its own gravity (it can be switched off per body).
    dynamics.setGravity(btVector3(0, 0, 0));
    // Static colliders are put in the broadphase when they move; only active bodies are refreshed each step.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    // The track moves hundreds of static colliders every step: finding their pairs once per step, tree
    // against tree, is far cheaper than once per moved collider.
    broadphase.m_deferedcollide = true;
}

PhysicsImpl::~PhysicsImpl() {
    DetachAll();
}

ColliderRecord* PhysicsImpl::Add(Collider& collider) {
    if (collider.record_ != nullptr) return collider.record_;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.instanceId();
    collider.record_ = record.get();
    colliders.push_back(std::move(record));
    partsDirty = true;
    return collider.record_;
}

void PhysicsImpl::Remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) return;
    contacts.Forget(record->id);
    if (record->object) dynamics.removeCollisionObject(record->object.get());
    if (record->body != nullptr) {
        auto& parts = record->body->parts;
        parts.erase(std::remove(parts.begin(), parts.end(), record), parts.end());
        record->body->rebuild = true;
    }
    collider.record_ = nullptr;
    auto it = std::find_if(colliders.begin(), colliders.end(),
                           [record](const auto& r) { return r.get() == record; });
    if (it != colliders.end()) colliders.erase(it);
    partsDirty = true;
}

BodyRecord* PhysicsImpl::Add(Rigidbody& rigidbody) {
    if (rigidbody.record_ != nullptr) return rigidbody.record_;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    record->id = rigidbody.instanceId();
    rigidbody.record_ = record.get();
    bodies.push_back(std::move(record));
    partsDirty = true;
    return rigidbody.record_;
}

void PhysicsImpl::Remove(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (record == nullptr) return;
    RemoveBody(*record);
    // Its colliders are static from now on.
    for (auto& collider : colliders) {
        if (collider->body != record) continue;
        if (collider->object) dynamics.removeCollisionObject(collider->object.get());
        collider->object.reset();
        collider->body = nullptr;
        collider->isPart = false;
        collider->rebuild = true;
    }
    rigidbody.record_ = nullptr;
    auto it =
        std::find_if(bodies.begin(), bodies.end(), [record](const auto& r) { return r.get() == record; });
    if (it != bodies.end()) bodies.erase(it);
    partsDirty = true;
}

void PhysicsImpl::RemoveBody(BodyRecord& record) {
    if (!record.body) return;
    Rigidbody& rigidbody = *record.rigidbody;
    // Keep what the body was doing, for a body built again or leaving the world.
    // A kinematic body's velocity only described its moves; it does not carry over.
    const bool wasKinematic = record.body->isKinematicObject();
    rigidbody.velocity_ = wasKinematic ? glm::vec3(0.0f) : ToGlm(record.body->getLinearVelocity());
    rigidbody.angularVelocity_ = wasKinematic ? glm::vec3(0.0f) : ToGlm(record.body->getAngularVelocity());
    rigidbody.sleeping_ = record.body->getActivationState() == ISLAND_SLEEPING;
    dynamics.removeRigidBody(record.body.get());
    record.body.reset();
    record.shape.reset();
    record.partShapes.clear();
}

void PhysicsImpl::DetachAll() {
    for (auto& record : colliders) {
        if (record->object) dynamics.removeCollisionObject(record->object.get());
        record->collider->record_ = nullptr;
        record->collider->physics_ = nullptr;
    }
    colliders.clear();
    for (auto& record : bodies) {
        RemoveBody(*record);
        record->rigidbody->record_ = nullptr;
        record->rigidbody->physics_ = nullptr;
    }
    bodies.clear();
    contacts.Clear();
}

void PhysicsImpl::AssignParts() {
    std::vector<std::vector<ColliderRecord*>> before;
    before.reserve(bodies.size());
    for (auto& body : bodies)
        before.push_back(std::exchange(body->parts, {}));

    for (auto& record : colliders) {
        Collider& collider = *record->collider;
        BodyRecord* holder = nullptr;
        for (GameObject* at = &collider.gameObject(); at != nullptr && holder == nullptr;
             at = at->parentObject()) {
            Rigidbody* rigidbody = at->GetComponent<Rigidbody>();
            if (rigidbody != nullptr && rigidbody->record_ != nullptr && rigidbody->physics_ == &owner)
                holder = rigidbody->record_;
        }
        const bool trigger = collider.isTrigger();
        const bool isPart = holder != nullptr && !trigger;
        if (record->body != holder || record->isPart != isPart || record->trigger != trigger) {
            if (record->object) dynamics.removeCollisionObject(record->object.get());
            record->object.reset();
            record->rebuild = true;
        }
        record->body = holder;
        record->isPart = isPart;
        record->trigger = trigger;
        record->parent = collider.gameObject().parentObject();
        if (isPart) holder->parts.push_back(record.get());
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->parts != before[i]) bodies[i]->rebuild = true;
    partsDirty = false;
}

void PhysicsImpl::RefreshAllPairs() {
    // New filter groups only take effect for objects put into the broadphase anew.
    for (auto& record : colliders)
        record->rebuild = true;
    for (auto& record : bodies)
        record->rebuild = true;
}

void ApplyBodySettings(BodyRecord& record, const glm::vec3& gravity) {
    if (!record.body) return;
    const Rigidbody& settings = *record.rigidbody;
    btRigidBody& body = *record.body;
    const bool falls = settings.useGravity() && !settings.isKinematic();
    body.setGravity(falls ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(settings.drag(), settings.angularDrag());
    body.setAngularFactor(settings.freezeRotation() ? 0.0f : 1.0f);
    const glm::bvec3 frozen = settings.freezePosition();
    body.setLinearFactor(btVector3(frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f));
}

} // namespace engine::detail
