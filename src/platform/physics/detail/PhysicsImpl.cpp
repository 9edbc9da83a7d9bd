/*
 * Keeps the records that tie colliders and rigidbodies to Bullet objects, and decides which body a
 * collider belongs to. Changes are mostly noted rather than carried out: a transform change
 * reaches TransformWatch, which puts the collider's records in moved, while rebuild and reassign
 * flags mark what must be made anew. Records are owned by the colliders and bodies lists and know
 * their own index, so removal is a swap with the last element. Components, watches and the moved
 * list hold plain pointers to them, which must be cleared before a record goes.
 */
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

// The user index tells what the user pointer refers to, so it must be tested before the cast. A
// trigger below a body is its own Bullet object but still reports that body.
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
    // Both pointers are null for two static colliders, which makes them equal too. A body's own
    // triggers are also left out here.
    if (a.body == b.body) return false; // two static colliders, or a body with its own parts
    if (a.trigger && b.trigger) return false;
    // Only the first proxy's row is read and the proxy order is Bullet's, so the matrix has to be
    // symmetric. For layers 2 and 5 this tests bit 5 of matrix_[2]; the & 31 keeps index and shift
    // in range, so layer 33 counts as 1.
    return ((matrix_[a.layer & 31] >> (b.layer & 31)) & 1u) != 0;
}

PhysicsImpl::PhysicsImpl(PhysicsWorld& world) : owner(world) {
    matrix.fill(kAllLayers);
    // Each body carries its own gravity (it can be switched off per body).
    dynamics.setGravity(btVector3(0, 0, 0));
    // Static colliders are put in the broadphase when they move; only active bodies are refreshed each step.
    dynamics.setForceUpdateAllAabbs(false);
    // With a callback set, Bullet asks it instead of comparing the group and mask an object was
    // added with.
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    // The track moves hundreds of static colliders every step: finding their pairs once per step, tree
    // against tree, is far cheaper than once per moved collider.
    broadphase.m_deferedcollide = true;
}

PhysicsImpl::~PhysicsImpl() {
    DetachAll();
}

namespace {
// Removes the element at index by moving the last one into its place; tells the moved one its new index.
template <class T, class SetIndex>
void SwapAndPop(std::vector<T>& list, std::size_t index, SetIndex&& setIndex) {
    // The last element needs no move, only the pop. With five elements, removing index 1 moves
    // element 4 there and tells it 1. In a list of unique_ptr this destroys the removed record, so
    // callers do it last.
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        setIndex(list[index], index);
    }
    list.pop_back();
}

template <class T> void EraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
} // namespace

void TransformWatch::OnTransformChanged(Transform& /*changed*/, Change change) {
    for (ColliderRecord* record : colliders) {
        if (change == Change::Parent)
            impl->QueueReassign(*record);
        else
            impl->Queue(*record);
    }
}

// The null transform tells Unwatch, DetachAll and RefreshAllPairs not to touch or queue what hangs
// on it any more.
void TransformWatch::OnTransformGone(Transform& /*gone*/) {
    for (ColliderRecord* record : colliders)
        impl->Dequeue(*record);
    transform = nullptr;
}

ColliderRecord* PhysicsImpl::Add(Collider& collider) {
    if (collider.record_ != nullptr) return collider.record_;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.instanceId();
    record->index = colliders.size();
    collider.record_ = record.get();
    colliders.push_back(std::move(record));
    ColliderRecord& added = *collider.record_;
    Watch(added);
    AssignBody(added);
    // AssignBody returns without queueing when nothing differs from the fresh record, as for a
    // plain static collider, so the first sync has to be requested here.
    Queue(added);
    return &added;
}

void PhysicsImpl::Remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) return;
    // Comes first, while the record and its id still exist, so that ongoing contacts get their
    // exit events.
    contacts.Forget(record->id);
    if (record->object) dynamics.removeCollisionObject(record->object.get());
    if (BodyRecord* body = record->body) {
        EraseValue(body->members, record);
        EraseValue(body->parts, record);
        body->rebuild = true;
    }
    Dequeue(*record);
    Unwatch(*record);
    collider.record_ = nullptr;
    SwapAndPop(colliders, record->index, [](auto& last, std::size_t index) { last->index = index; });
}

// rigidbody.physics_ must already point to owner: HolderOf passes over bodies of which that is not
// true, and the colliders below would not be claimed.
BodyRecord* PhysicsImpl::Add(Rigidbody& rigidbody) {
    if (rigidbody.record_ != nullptr) return rigidbody.record_;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    record->id = rigidbody.instanceId();
    record->index = bodies.size();
    rigidbody.record_ = record.get();
    bodies.push_back(std::move(record));
    // The colliders below it that have no nearer body are its own now.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>())
        if (collider->record_ != nullptr && collider->physics_ == &owner) AssignBody(*collider->record_);
    return rigidbody.record_;
}

void PhysicsImpl::Remove(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (record == nullptr) return;
    RemoveBody(*record);
    // Cleared before the members are reassigned, or HolderOf would find this same body again.
    rigidbody.record_ = nullptr;
    // Its colliders go to the next body above, or become static.
    const std::vector<ColliderRecord*> members = record->members;
    // Runs over a copy, since AssignBody erases the collider from record->members.
    for (ColliderRecord* member : members)
        AssignBody(*member);
    SwapAndPop(bodies, record->index, [](auto& last, std::size_t index) { last->index = index; });
}

// Takes the Bullet body out of the world but keeps the record and its member lists, so it can be
// built again. Does nothing if there is no body, which leaves velocities held earlier untouched.
void PhysicsImpl::RemoveBody(BodyRecord& record) {
    if (!record.body) return;
    Rigidbody& rigidbody = *record.rigidbody;
    // Keep what the body was doing, for a body built again or leaving the world.
    // A kinematic body's velocity only described its moves; it does not carry over.
    const bool wasKinematic = record.body->isKinematicObject();
    // The kind is asked of the Bullet body, not the component, because setIsKinematic has already
    // changed its flag. A dynamic body moving at 3 that becomes kinematic therefore still saves 3.
    rigidbody.velocity_ = wasKinematic ? glm::vec3(0.0f) : ToGlm(record.body->getLinearVelocity());
    rigidbody.angularVelocity_ = wasKinematic ? glm::vec3(0.0f) : ToGlm(record.body->getAngularVelocity());
    rigidbody.sleeping_ = record.body->getActivationState() == ISLAND_SLEEPING;
    // The world and the body hold plain pointers, so the order is fixed: leave the world, destroy
    // the body, then the shapes it used.
    dynamics.removeRigidBody(record.body.get());
    record.body.reset();
    record.shape.reset();
    record.partShapes.clear();
}

// Cuts the links in both directions, so components and transforms that live on hold no pointer
// into this object. A watcher is only reset if it is still ours. Contacts are dropped without exit
// calls.
void PhysicsImpl::DetachAll() {
    for (auto& watch : watches)
        if (watch->transform != nullptr && watch->transform->watcher() == watch.get())
            watch->transform->setWatcher(nullptr);
    watches.clear();
    moved.clear();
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

// Climbs from the collider's own object, so the nearest registered body wins. A wheel whose own
// Rigidbody is not registered here falls through to the one on the car above it.
BodyRecord* PhysicsImpl::HolderOf(const Collider& collider) const {
    if (bodies.empty()) return nullptr;
    for (const GameObject* at = &collider.gameObject(); at != nullptr; at = at->parentObject()) {
        const Rigidbody* rigidbody = at->GetComponent<Rigidbody>();
        if (rigidbody != nullptr && rigidbody->record_ != nullptr && rigidbody->physics_ == &owner)
            return rigidbody->record_;
    }
    return nullptr;
}

void PhysicsImpl::AssignBody(ColliderRecord& record) {
    record.reassign = false;
    BodyRecord* holder = HolderOf(*record.collider);
    const bool trigger = record.collider->isTrigger();
    // A trigger below a body is a member but not a part: it follows the body without adding to its
    // shape.
    const bool isPart = holder != nullptr && !trigger;
    // Without this early return, repeated calls would rebuild objects and bodies for nothing.
    if (record.body == holder && record.isPart == isPart && record.trigger == trigger) return;
    if (record.object) dynamics.removeCollisionObject(record.object.get());
    record.object.reset();
    record.rebuild = true;
    if (BodyRecord* before = record.body) {
        EraseValue(before->members, &record);
        if (record.isPart) {
            EraseValue(before->parts, &record);
            // Only a change of parts alters the body's shape. Turning a part into a trigger
            // removes it from both lists, marks the body and puts it back among the members alone.
            before->rebuild = true;
        }
    }
    if (holder != nullptr) {
        holder->members.push_back(&record);
        if (isPart) {
            holder->parts.push_back(&record);
            holder->rebuild = true;
        }
    }
    record.body = holder;
    record.isPart = isPart;
    record.trigger = trigger;
    Queue(record);
}

void PhysicsImpl::Watch(ColliderRecord& record) {
    Transform& transform = record.collider->transform();
    auto* watch = dynamic_cast<TransformWatch*>(transform.watcher());
    // Colliders on one transform share a watch. A watcher of another kind or of another
    // PhysicsImpl is replaced, which is why later code checks that the watcher is still its own
    // before resetting it.
    if (watch == nullptr || watch->impl != this) {
        auto made = std::make_unique<TransformWatch>();
        watch = made.get();
        watch->impl = this;
        watch->transform = &transform;
        watch->index = watches.size();
        watches.push_back(std::move(made));
        transform.setWatcher(watch);
    }
    watch->colliders.push_back(&record);
    record.watch = watch;
}

void PhysicsImpl::Unwatch(ColliderRecord& record) {
    TransformWatch* watch = std::exchange(record.watch, nullptr);
    if (watch == nullptr) return;
    EraseValue(watch->colliders, &record);
    // The watch lives as long as one collider uses it; the last one to leave also detaches it from
    // the transform.
    if (!watch->colliders.empty()) return;
    if (watch->transform != nullptr && watch->transform->watcher() == watch)
        watch->transform->setWatcher(nullptr);
    SwapAndPop(watches, watch->index, [](auto& last, std::size_t index) { last->index = index; });
}

void PhysicsImpl::Queue(ColliderRecord& record) {
    // movedIndex doubles as the queued flag, so a transform changed ten times between syncs
    // appears in the list once.
    if (record.movedIndex != kNotQueued) return;
    record.movedIndex = moved.size();
    moved.push_back(&record);
}

void PhysicsImpl::Dequeue(ColliderRecord& record) {
    if (record.movedIndex == kNotQueued) return;
    SwapAndPop(moved, record.movedIndex,
               [](ColliderRecord* last, std::size_t index) { last->movedIndex = index; });
    record.movedIndex = kNotQueued;
}

void PhysicsImpl::QueueReassign(ColliderRecord& record) {
    // Set before Queue, which returns early for a record already waiting because of a plain move.
    record.reassign = true;
    Queue(record);
}

void PhysicsImpl::RefreshAllPairs() {
    // New filter groups only take effect for objects put into the broadphase anew.
    for (auto& record : colliders) {
        record->rebuild = true;
        if (record->watch != nullptr && record->watch->transform != nullptr) Queue(*record);
    }
    for (auto& record : bodies)
        record->rebuild = true;
}

void ApplyBodySettings(BodyRecord& record, const glm::vec3& gravity) {
    if (!record.body) return;
    const Rigidbody& settings = *record.rigidbody;
    btRigidBody& body = *record.body;
    const bool falls = settings.useGravity() && !settings.isKinematic();
    // Bullet's addRigidBody gives a dynamic body the world's gravity, which is zero here, so
    // unless the body has BT_DISABLE_WORLD_GRAVITY this must run after it is added.
    body.setGravity(falls ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(settings.drag(), settings.angularDrag());
    body.setAngularFactor(settings.freezeRotation() ? 0.0f : 1.0f);
    const glm::bvec3 frozen = settings.freezePosition();
    // A factor of 0 cancels what forces and contacts add along that axis: freezing y gives (1, 0,
    // 1).
    body.setLinearFactor(btVector3(frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f));
}

} // namespace engine::detail
