// Keeps Bullet in line with the transforms: static colliders and triggers are placed where their
// objects are, kinematic bodies follow their transforms, and moves that game code made to a dynamic
// body's transform are applied to the body.

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine::detail {

namespace {
constexpr float kMinimumHalfExtent = 1e-4f;
constexpr float kShapeTolerance = 1e-5f;

OrientedBox WorldBoxFromTransform(const Collider& collider) {
    const Collider::LocalBox local = collider.localBox();
    const Transform& transform = collider.transform();
    OrientedBox box;
    box.center = transform.TransformPoint(local.center);
    box.rotation = transform.rotation();
    box.half = glm::max(glm::abs(local.size * transform.lossyScale()) * 0.5f, glm::vec3(kMinimumHalfExtent));
    return box;
}

bool Near(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.x <= kShapeTolerance && d.y <= kShapeTolerance && d.z <= kShapeTolerance;
}
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) >= 1.0f - 1e-7f;
}

std::unique_ptr<btBoxShape> MakeBox(const glm::vec3& half) {
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside a box; a thin box needs a thinner one.
    const float smallest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(0.04f, smallest * 0.5f));
    return shape;
}

struct PartPose {
    glm::vec3 center;
    glm::quat rotation;
    glm::vec3 half;
};

PartPose PartPoseOf(const Collider& part, const Transform& bodyTransform) {
    const OrientedBox world = WorldBoxFromTransform(part);
    const glm::quat toBody = glm::inverse(bodyTransform.rotation());
    return {toBody * (world.center - bodyTransform.position()), toBody * world.rotation, world.half};
}
} // namespace

void PhysicsImpl::Sync() {
    // Only what changed is visited: the colliders queued since the last sync, and the few bodies.
    // A collider under a new parent (anywhere above it) may belong to another body now.
    for (std::size_t i = 0; i < moved.size(); ++i)
        if (moved[i]->reassign) AssignBody(*moved[i]);
    for (auto& body : bodies)
        SyncBody(*body);
    for (ColliderRecord* record : moved) {
        record->movedIndex = kNotQueued;
        if (!record->isPart) SyncCollider(*record);
    }
    moved.clear();
    // The broadphase trees take in new objects one at a time and rebalance only a little each step, so
    // a whole piece of new colliders leaves rays searching a lopsided tree for many frames: rebuild the
    // trees once enough objects came in since the last rebuild.
    if (addedSinceRebalance >= kRebalanceAfterAdded) {
        broadphase.optimize();
        addedSinceRebalance = 0;
    }
}

void PhysicsImpl::SyncCollider(ColliderRecord& record) {
    Collider& collider = *record.collider;
    const int layer = collider.gameObject().layer();
    const std::uint64_t version = collider.transform().version();
    if (!record.rebuild && version == record.version && layer == record.layer) return;
    const OrientedBox box = WorldBoxFromTransform(collider);
    if (record.rebuild || !record.object || layer != record.layer || !Near(box.half, record.box.half)) {
        record.layer = layer;
        BuildColliderObject(record, box);
    } else {
        record.object->setWorldTransform(ToBt(box.center, box.rotation));
        dynamics.updateSingleAabb(record.object.get());
    }
    record.box = box;
    record.version = version;
}

void PhysicsImpl::BuildColliderObject(ColliderRecord& record, const OrientedBox& box) {
    if (record.object) dynamics.removeCollisionObject(record.object.get());
    record.shape = MakeBox(box.half);
    record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setWorldTransform(ToBt(box.center, box.rotation));
    object.setUserPointer(&record);
    object.setUserIndex(kColliderObject);
    int flags = record.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (record.body != nullptr) {
        // A trigger carried by a body moves with it: kinematic, so it meets static colliders too.
        object.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        object.setActivationState(ISLAND_SLEEPING);
    }
    dynamics.addCollisionObject(&object, FilterGroup(record.layer), FilterMask(record.layer));
    ++addedSinceRebalance;
    record.rebuild = false;
}

bool PhysicsImpl::PartsMoved(const BodyRecord& record) const {
    const Transform& bodyTransform = record.rigidbody->transform();
    for (const ColliderRecord* part : record.parts) {
        const PartPose pose = PartPoseOf(*part->collider, bodyTransform);
        if (!Near(pose.center, part->partCenter) || !Near(pose.rotation, part->partRotation) ||
            !Near(pose.half, part->partHalf))
            return true;
    }
    return false;
}

void PhysicsImpl::SyncBody(BodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    GameObject& object = rigidbody.gameObject();
    if (object.layer() != record.layer) record.rebuild = true;
    if (!record.rebuild && PartsMoved(record)) record.rebuild = true;
    if (record.rebuild || !record.body) {
        BuildBody(record);
        return;
    }
    Transform& transform = object.transform();
    const std::uint64_t version = transform.version();
    if (version == record.writtenVersion) return;
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    btRigidBody& body = *record.body;
    if (rigidbody.isKinematic()) {
        // Bullet works out the kinematic body's velocity from the move.
        body.setWorldTransform(ToBt(position, rotation));
    } else {
        // Apply game code's move on top of where physics put the body: with interpolation the
        // transform shows a blended pose, so only the difference is the move.
        const btTransform& now = body.getWorldTransform();
        const glm::vec3 delta = position - record.writtenPosition;
        const glm::quat turned = Near(rotation, record.writtenRotation) ? ToGlm(now.getRotation()) : rotation;
        const btTransform moved = ToBt(ToGlm(now.getOrigin()) + delta, turned);
        body.setWorldTransform(moved);
        body.setInterpolationWorldTransform(moved);
        record.previousPosition += delta;
        body.activate(true);
    }
    dynamics.updateSingleAabb(&body);
    record.writtenVersion = version;
    record.writtenPosition = position;
    record.writtenRotation = rotation;
}

void PhysicsImpl::BuildBody(BodyRecord& record) {
    RemoveBody(record);
    Rigidbody& rigidbody = *record.rigidbody;
    GameObject& object = rigidbody.gameObject();
    Transform& transform = object.transform();
    const bool kinematic = rigidbody.isKinematic();

    float smallestHalf = 0.5f;
    if (record.parts.empty()) {
        record.shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(record.parts.size()));
        smallestHalf = 1e30f;
        for (ColliderRecord* part : record.parts) {
            const PartPose pose = PartPoseOf(*part->collider, transform);
            part->partCenter = pose.center;
            part->partRotation = pose.rotation;
            part->partHalf = pose.half;
            record.partShapes.push_back(MakeBox(pose.half));
            compound->addChildShape(ToBt(pose.center, pose.rotation), record.partShapes.back().get());
            smallestHalf = std::min({smallestHalf, pose.half.x, pose.half.y, pose.half.z});
        }
        record.shape = std::move(compound);
    }

    const float mass = kinematic ? 0.0f : std::max(rigidbody.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (record.parts.empty())
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);
        else
            record.shape->calculateLocalInertia(mass, inertia);
    }
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record.shape.get(), inertia);
    info.m_startWorldTransform = ToBt(position, rotation);
    record.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *record.body;
    body.setUserPointer(&record);
    body.setUserIndex(kBodyObject);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setLinearVelocity(ToBt(rigidbody.velocity_));
        body.setAngularVelocity(rigidbody.freezeRotation() ? btVector3(0, 0, 0)
                                                           : ToBt(rigidbody.angularVelocity_));
        // Fast falls (a hard push down at high game speed) must not pass through thin ground.
        body.setCcdMotionThreshold(smallestHalf);
        body.setCcdSweptSphereRadius(smallestHalf * 0.9f);
    }
    record.layer = object.layer();
    ApplyBodySettings(record, gravity);
    dynamics.addRigidBody(&body, FilterGroup(record.layer), FilterMask(record.layer));
    if (!kinematic && rigidbody.sleeping_) body.setActivationState(ISLAND_SLEEPING);

    record.rebuild = false;
    record.writtenVersion = transform.version();
    record.writtenPosition = position;
    record.writtenRotation = rotation;
    record.previousPosition = position;
    record.previousRotation = rotation;
    record.shownPosition = position;
    record.shownRotation = rotation;
}

} // namespace engine::detail
