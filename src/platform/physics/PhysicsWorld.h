#pragma once

#include "platform/object/WorldSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class World;
namespace detail {
struct PhysicsImpl;
}

// The 3D physics of one World. Construct it after the World (it adds itself to the World's systems and
// takes in the colliders and bodies already there) and destroy it before the World.
//
// Each fixed step, after the behaviours' FixedUpdate: colliders and bodies catch up with their
// transforms, the simulation advances one step, dynamic bodies write their poses back, and then the
// contact calls run: OnCollisionEnter / OnCollisionExit on the behaviours of both colliders' objects
// (and of their bodies' objects), OnTriggerEnter on both sides of a trigger contact.
//
// Pairs: static colliders never meet each other; a body meets static colliders, triggers and other
// bodies, kinematic or not, as long as the layer matrix lets the two layers collide. Triggers never
// meet triggers.
class PhysicsWorld final : public WorldSystem {
public:
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world added to this World, or null.
    static PhysicsWorld* Find(const World& world);

    World& world() const { return *world_; }

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    // --- the layer matrix: which layers collide (all pairs do at first) -------------------------------
    void SetLayersCollide(int layerA, int layerB, bool collide);
    void SetLayersCollide(std::string_view layerA, std::string_view layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    // The layers that layer collides with.
    LayerMask CollisionMask(int layer) const;

    // --- queries (they see every transform change made so far) --------------------------------------
    // The nearest collider the ray enters within maxDistance (unlimited by default). Colliders that
    // contain the origin are not hit. The direction need not be normalised.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, LayerMask layerMask = kAllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                 LayerMask layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the ray enters, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kInfinity, LayerMask layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider touching or inside the sphere.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         LayerMask layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    // Brings every collider and body in line with its transform now (steps and queries do it anyway).
    void SyncTransforms();

    std::size_t colliderCount() const;
    std::size_t bodyCount() const;

    // --- WorldSystem ------------------------------------------------------------------------------
    void BeginFrame(World& world) override;
    void FixedStep(World& world, float seconds) override;

private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    World* world_;
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

} // namespace engine
