// Ray and sphere queries. Bullet's broadphase finds the candidates; the exact tests are our own box
// tests, so an unlimited ray is as precise as a short one and a ray never hits the box it starts in.

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The object is looked up through the collider pointer at each call, so a stored hit is usable
// only while that collider exists.
GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

namespace detail {

// Turns a Bullet object back into our record by reading its user index first, since that says
// which type the user pointer has. For a body, part is the child index in its compound shape,
// which matches the order of body->parts; an own collider object ignores it.
ColliderRecord* PhysicsImpl::RecordOf(const btCollisionObject& object, int part) const {
    if (object.getUserIndex() == kColliderObject)
        return static_cast<ColliderRecord*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
    if (part >= 0 && part < static_cast<int>(body->parts.size()))
        return body->parts[static_cast<std::size_t>(part)];
    // Without a usable child index the answer is clear only for a body with one part; with none or
    // several it is null.
    return body->parts.size() == 1 ? body->parts.front() : nullptr;
}

// A part has no collision object of its own, so its box is worked out from the body's Bullet pose,
// not from the transform, which may show a blended pose. With the body at (0, 2, 0) turned 90
// degrees about y, a part centred at (1, 0, 0) ends up at (0, 2, -1).
OrientedBox PhysicsImpl::WorldBoxOf(const ColliderRecord& record) const {
    if (!record.isPart || record.body == nullptr || !record.body->body) return record.box;
    const btTransform& pose = record.body->body->getWorldTransform();
    const glm::vec3 origin = ToGlm(pose.getOrigin());
    const glm::quat rotation = ToGlm(pose.getRotation());
    return {origin + rotation * record.partCenter, rotation * record.partRotation, record.partHalf};
}

namespace {

struct Candidates {
    std::vector<const btCollisionObject*> objects;
    void Add(const btBroadphaseProxy* proxy) {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};

// Collects what the broadphase reports along a segment. The base class leaves the ray fields to
// its user, so the constructor must fill them before rayTest reads them.
struct RayCandidates final : btBroadphaseRayCallback {
    Candidates found;
    RayCandidates(const btVector3& from, const btVector3& to) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // The dot product of the unit direction with the whole segment is the segment's length,
        // which limits the search.
        m_lambda_max = direction.dot(to - from);
    }
    // The limit is not shortened after a find, so objects behind the first one are collected too.
    bool process(const btBroadphaseProxy* proxy) override {
        found.Add(proxy);
        return true;
    }
};

struct BoxCandidates final : btBroadphaseAabbCallback {
    Candidates found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.Add(proxy);
        return true;
    }
};

// The colliders a candidate object stands for: itself, or each part of a body.
template <class Visit>
void ForEachCollider(const PhysicsImpl& impl, const btCollisionObject& object, Visit&& visit) {
    // A body is one broadphase entry around its whole compound, so each part must be tested
    // separately; a body without parts yields nothing.
    if (object.getUserIndex() == kBodyObject) {
        for (ColliderRecord* part : static_cast<const BodyRecord*>(object.getUserPointer())->parts)
            visit(*part);
    } else if (ColliderRecord* record = impl.RecordOf(object, -1)) {
        visit(*record);
    }
}

// Judges a collider by the current layer of its own object, which for a part can differ from the
// layer its body is filtered by. Layer 3 passes when bit 3 of the mask is set, as in mask 8.
bool Accepts(const ColliderRecord& record, LayerMask mask, QueryTriggers triggers) {
    if (record.trigger && triggers == QueryTriggers::Ignore) return false;
    const int layer = record.collider->gameObject().layer();
    return ((mask >> (layer & 31)) & 1u) != 0;
}

// The direction must be of unit length, or the point would not lie at the given distance. A
// trigger carried by a body reports that body as well.
RaycastHit MakeHit(const ColliderRecord& record, const glm::vec3& origin, const glm::vec3& direction,
                   const RayBoxHit& box) {
    RaycastHit hit;
    hit.distance = box.distance;
    hit.point = origin + direction * box.distance;
    hit.normal = box.normal;
    hit.collider = record.collider;
    hit.rigidbody = record.body ? record.body->rigidbody : nullptr;
    return hit;
}

} // namespace
} // namespace detail

// Syncs, gathers candidates from the broadphase, tests each collider's box exactly and returns the
// hits nearest first.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 QueryTriggers triggers) {
    using namespace detail;
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with a zero direction or a
    // negative distance.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return hits;
    SyncTransforms();
    if (impl_->colliders.empty()) return hits;
    // Distances are in world units whatever the length of the direction: (0, 0, 5) with a maximum
    // of 10 reaches z + 10, not z + 50.
    const glm::vec3 unit = direction / length;

    // The broadphase needs an end point: an unlimited ray ends just past everything there is.
    float reach = maxDistance;
    if (!std::isfinite(reach)) {
        btVector3 low;
        btVector3 high;
        impl_->broadphase.getBroadphaseAabb(low, high);
        reach = 1.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 point((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                                  (corner & 4) ? high.z() : low.z());
            // No point of the bounds is farther away than their farthest corner. From the origin,
            // bounds of (-10, 0, -10) to (10, 5, 10) give a corner distance of 15 and a reach of
            // 16.
            reach = std::max(reach, glm::length(point - origin) + 1.0f);
        }
    }
    RayCandidates candidates(ToBt(origin), ToBt(origin + unit * reach));
    impl_->broadphase.rayTest(ToBt(origin), ToBt(origin + unit * reach), candidates);

    for (const btCollisionObject* object : candidates.found.objects) {
        ForEachCollider(*impl_, *object, [&](const ColliderRecord& record) {
            if (!Accepts(record, layerMask, triggers)) return;
            RayBoxHit box;
            // Tests against maxDistance rather than reach, so an unlimited ray stays unlimited
            // here.
            if (RayEntersBox(origin, unit, maxDistance, impl_->WorldBoxOf(record), box))
                hits.push_back(MakeHit(record, origin, unit, box));
        });
    }
    // Candidates come in tree order, so sorting is what makes the first hit the nearest; hits at
    // equal distance have no fixed order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    // The caller's hit is written only on success and keeps its old content on a miss.
    hit = hits.front();
    return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, QueryTriggers triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

// The result is in broadphase order, not sorted by distance. A radius of zero is accepted; a
// negative or NaN one finds nothing.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                                                   QueryTriggers triggers) {
    using namespace detail;
    std::vector<Collider*> found;
    if (!(radius >= 0.0f)) return found;
    SyncTransforms();
    BoxCandidates candidates;
    // The search box encloses the sphere, but its corners lie outside it, hence the exact test
    // below.
    impl_->broadphase.aabbTest(ToBt(center - glm::vec3(radius)), ToBt(center + glm::vec3(radius)),
                               candidates);
    for (const btCollisionObject* object : candidates.found.objects) {
        ForEachCollider(*impl_, *object, [&](const ColliderRecord& record) {
            if (Accepts(record, layerMask, triggers) &&
                SphereTouchesBox(center, radius, impl_->WorldBoxOf(record)))
                found.push_back(record.collider);
        });
    }
    return found;
}

} // namespace engine
