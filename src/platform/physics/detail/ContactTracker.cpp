/*
 * Turns Bullet's contact manifolds into enter, exit and trigger calls on behaviours. Gather
 * collapses the manifolds into one entry per collider pair, compares those with touching_ and
 * queues events; Dispatch then empties the queue and runs Notify once from either side of a pair.
 * Forget queues exits for a collider that leaves between gathers. Sides hold handles and copied
 * values rather than ColliderRecord pointers, because a record can be destroyed before its exit is
 * reported.
 */
#include "platform/physics/detail/ContactTracker.h"

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Bullet keeps points up to 2 cm apart in a manifold; those are near, not touching. A body that rests
// on another (or was put down exactly on it) sits at distance 0, never below it, so touching allows a
// millimetre.
constexpr float kTouchingDistance = 1e-3f;
} // namespace

ContactTracker::Side ContactTracker::SideOf(const ColliderRecord& record) {
    Side side;
    Collider& collider = *record.collider;
    side.collider = Handle<Collider>(&collider);
    side.object = collider.gameObjectHandle();
    side.objectId = collider.gameObject().instanceId();
    if (record.body != nullptr) {
        Rigidbody& body = *record.body->rigidbody;
        side.body = Handle<Rigidbody>(&body);
        // Stays empty when body and collider share an object; otherwise Notify would call the same
        // behaviours twice.
        if (&body.gameObject() != &collider.gameObject()) side.bodyObject = body.gameObjectHandle();
        // The solver has already changed the live velocity when contacts are gathered, so the
        // speed at impact has to come from before the step. A side without a body keeps zero.
        side.velocity = record.body->velocityBeforeStep;
    }
    return side;
}

void ContactTracker::Gather(PhysicsImpl& impl) {
    struct Seen {
        const ColliderRecord* a = nullptr;
        const ColliderRecord* b = nullptr;
        bool overlapping = false;
        std::vector<Point> points;
    };
    std::unordered_map<Key, Seen, KeyHash> seen;
    const int manifolds = impl.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = impl.dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold->getContactPoint(j);
            // The contact index goes along so that a point on a body made of several colliders can
            // be traced to one of them.
            const ColliderRecord* a = impl.RecordOf(*manifold->getBody0(), contact.m_index0);
            const ColliderRecord* b = impl.RecordOf(*manifold->getBody1(), contact.m_index1);
            if (a == nullptr || b == nullptr || a == b) continue;
            // Bullet's normal points from body 1 towards body 0.
            glm::vec3 normal = ToGlm(contact.m_normalWorldOnB);
            // Ordering by id gives a pair one key whichever body Bullet lists first: ids 9 and 4
            // become {4, 9}, and the normal flips with them so that it still points towards a.
            if (a->id > b->id) {
                std::swap(a, b);
                normal = -normal;
            }
            // The entry is made before the distance is tested, and its mere presence keeps an old
            // pair touching. A point 0.015 away starts nothing but holds off the exit; one at
            // 0.0005 also starts a new pair.
            Seen& entry = seen[Key{a->id, b->id}];
            entry.a = a;
            entry.b = b;
            const float distance = contact.getDistance();
            if (distance < kTouchingDistance) {
                entry.overlapping = true;
                const glm::vec3 middle =
                    (ToGlm(contact.getPositionWorldOnA()) + ToGlm(contact.getPositionWorldOnB())) * 0.5f;
                entry.points.push_back({middle, normal, distance});
            }
        }
    }

    for (auto it = touching_.begin(); it != touching_.end();) {
        if (seen.find(it->first) != seen.end()) {
            ++it;
            continue;
        }
        // Trigger pairs end silently. For the others the event takes its own copy of the pair,
        // since the erase below destroys this one.
        if (!it->second.trigger) events_.push_back({Kind::Exit, it->second, {}});
        it = touching_.erase(it);
    }
    for (auto& [key, entry] : seen) {
        if (!entry.overlapping || touching_.find(key) != touching_.end()) continue;
        Pair pair{SideOf(*entry.a), SideOf(*entry.b), entry.a->trigger || entry.b->trigger};
        touching_.emplace(key, pair);
        events_.push_back({pair.trigger ? Kind::TriggerEnter : Kind::Enter, pair, std::move(entry.points)});
    }
}

void ContactTracker::Forget(std::uint64_t colliderId) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.a != colliderId && it->first.b != colliderId) {
            ++it;
            continue;
        }
        // Queued while the pair is still known: once it is erased, Gather has nothing left to
        // compare and would report no exit.
        if (!it->second.trigger) events_.push_back({Kind::Exit, it->second, {}});
        it = touching_.erase(it);
    }
}

void ContactTracker::Clear() {
    touching_.clear();
    events_.clear();
}

// Stored normals point towards side a, so the call for side b sets flip and either receiver sees
// normals pointing towards itself.
void ContactTracker::Notify(const Side& self, const Side& other, const std::vector<Point>& points, bool flip,
                            Kind kind) {
    Collider* thisCollider = self.collider.get();
    Collider* otherCollider = other.collider.get();
    Collision collision;
    if (kind != Kind::TriggerEnter) {
        collision.collider = otherCollider;
        collision.gameObject = other.object.get();
        collision.rigidbody = other.body.get();
        collision.otherObjectId = other.objectId;
        collision.thisCollider = thisCollider;
        collision.relativeVelocity = self.velocity - other.velocity;
        collision.contacts.reserve(points.size());
        for (const Point& point : points)
            collision.contacts.push_back({point.position, flip ? -point.normal : point.normal,
                                          point.separation, thisCollider, otherCollider});
    } else if (otherCollider == nullptr) {
        // OnTriggerEnter takes a reference, so the event is dropped when the other collider is
        // gone. Enter and exit calls still go out with a null collider, and otherObjectId then
        // tells which object it was.
        return;
    }
    for (const Handle<GameObject>& handle : {self.object, self.bodyObject}) {
        GameObject* object = handle.get();
        if (object == nullptr) continue;
        // A snapshot: a call may add or remove components.
        for (Component* component : object->components().snapshot()) {
            Behaviour* behaviour = component->AsBehaviour();
            // Tested right before the call, because a behaviour earlier in the snapshot may have
            // disabled this one or requested its destruction.
            if (behaviour == nullptr || behaviour->destroyRequested() || !behaviour->isActiveAndEnabled())
                continue;
            switch (kind) {
            case Kind::Enter:
                behaviour->OnCollisionEnter(collision);
                break;
            case Kind::Exit:
                behaviour->OnCollisionExit(collision);
                break;
            case Kind::TriggerEnter:
                behaviour->OnTriggerEnter(*otherCollider);
                break;
            }
        }
    }
}

void ContactTracker::Dispatch() {
    // The queue is taken out first: a behaviour that removes a collider reaches Forget, which
    // appends to events_. Such an event waits for the next Dispatch instead of disturbing this
    // loop.
    const std::vector<Event> events = std::exchange(events_, {});
    for (const Event& event : events) {
        Notify(event.pair.a, event.pair.b, event.points, false, event.kind);
        Notify(event.pair.b, event.pair.a, event.points, true, event.kind);
    }
}

} // namespace engine::detail
