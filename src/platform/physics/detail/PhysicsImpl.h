#pragma once

// Everything behind PhysicsWorld, Collider and Rigidbody that touches Bullet. Only the physics .cpp
// files include this header.

#include "platform/object/Handle.h"
#include "platform/object/Transform.h"
#include "platform/physics/detail/BoxMath.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/PhysicsTypes.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;
class World;
} // namespace engine

namespace engine::detail {

struct BodyRecord;
struct PhysicsImpl;
struct TransformWatch;

inline constexpr std::size_t kNotQueued = ~std::size_t{0};

// What a Bullet collision object's user index says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    std::size_t index = 0;               // in PhysicsImpl::colliders
    std::size_t movedIndex = kNotQueued; // in PhysicsImpl::moved, while queued
    TransformWatch* watch = nullptr;     // the watch on its object's transform
    bool reassign = false;               // its body must be found again at the next sync
    BodyRecord* body = nullptr;          // the body it belongs to; null for a static collider
    bool isPart = false;                 // merged into the body's shape (a solid collider of a body)
    bool trigger = false;
    int layer = 0;
    // Static colliders and triggers are collision objects of their own; parts live in the body's shape.
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool rebuild = true; // the own object must be made (again)
    std::uint64_t version = ~std::uint64_t{0};
    OrientedBox box;            // world box, as last synchronised (own objects)
    glm::vec3 partCenter{0.0f}; // relative to the body (parts)
    glm::quat partRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 partHalf{0.5f};
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::size_t index = 0;                // in PhysicsImpl::bodies
    std::vector<ColliderRecord*> members; // every collider that belongs to it, parts and triggers
    std::vector<ColliderRecord*> parts;   // in the order of the compound's children
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btBoxShape>> partShapes;
    std::unique_ptr<btRigidBody> body;
    bool rebuild = true;
    int layer = 0;
    // The transform as this body last wrote or read it: a difference is a move made by game code.
    std::uint64_t writtenVersion = ~std::uint64_t{0};
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The pose last written to the transform (before the transform's own rounding).
    glm::vec3 shownPosition{0.0f};
    glm::quat shownRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The pose before the last step, for interpolation.
    glm::vec3 previousPosition{0.0f};
    glm::quat previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocityBeforeStep{0.0f};
};

// The physics world's watch on the transform of an object with colliders: any change to the transform
// queues its colliders once into the moved list, so a sync visits only what changed.
struct TransformWatch final : TransformWatcher {
    PhysicsImpl* impl = nullptr;
    Transform* transform = nullptr; // null once the transform is gone
    std::size_t index = 0;          // in PhysicsImpl::watches
    std::vector<ColliderRecord*> colliders;

    void OnTransformChanged(Transform& changed, Change change) override;
    void OnTransformGone(Transform& gone) override;
};

// Tells the broadphase which pairs to consider: the layer matrix, no static pairs, no triggers with
// triggers, no body with itself.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const std::array<LayerMask, 32>& matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const std::array<LayerMask, 32>& matrix_;
};

struct PhysicsImpl {
    explicit PhysicsImpl(PhysicsWorld& owner);
    ~PhysicsImpl();
    PhysicsImpl(const PhysicsImpl&) = delete;

    // --- registry (PhysicsImpl.cpp) ---
    ColliderRecord* Add(Collider& collider);
    void Remove(Collider& collider);
    BodyRecord* Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void DetachAll();
    void RefreshAllPairs();
    // Puts the collider with the nearest body on its object or an ancestor (or none).
    void AssignBody(ColliderRecord& record);
    BodyRecord* HolderOf(const Collider& collider) const;
    void Watch(ColliderRecord& record);
    void Unwatch(ColliderRecord& record);
    // The moved list: colliders whose transform, layer, shape or body changed since the last sync.
    void Queue(ColliderRecord& record);
    void Dequeue(ColliderRecord& record);
    void QueueReassign(ColliderRecord& record);
    int FilterGroup(int layer) const { return static_cast<int>(1u << (layer & 31)); }
    int FilterMask(int layer) const { return static_cast<int>(matrix[layer & 31]); }

    // --- keeping Bullet in line with the transforms (Sync.cpp) ---
    void Sync();
    void SyncCollider(ColliderRecord& record);
    void BuildColliderObject(ColliderRecord& record, const OrientedBox& box);
    void SyncBody(BodyRecord& record);
    void BuildBody(BodyRecord& record);
    void RemoveBody(BodyRecord& record);
    bool PartsMoved(const BodyRecord& record) const;

    // --- the step (Step.cpp) ---
    void Step(float seconds, bool lastStepOfFrame, float blend);
    void WriteBack(BodyRecord& record, bool showBlend, float blend);
    void ShowBlended(float blend);
    bool AnyInterpolated() const;

    // --- queries (Queries.cpp) ---
    OrientedBox WorldBoxOf(const ColliderRecord& record) const;
    ColliderRecord* RecordOf(const btCollisionObject& object, int part) const;

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::array<LayerMask, 32> matrix;
    PairFilter filter{matrix};
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<TransformWatch>> watches;
    std::vector<ColliderRecord*> moved;
    ContactTracker contacts;
    double frameTime = 0.0;
    // Objects put into the broadphase since its trees were last rebuilt.
    static constexpr int kRebalanceAfterAdded = 256;
    int addedSinceRebalance = 0;
};

// Gravity, damping and axis locks of a body that is in the world.
void ApplyBodySettings(BodyRecord& record, const glm::vec3& gravity);

} // namespace engine::detail
