#pragma once

#include "platform/object/WorldSystem.h"
#include "platform/physics/PhysicsTypes.h"

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class BoxCollider2D;
class Rigidbody2D;
class World;
namespace detail {
struct Physics2DImpl;
}

// The 2-D physics of one World: the timer panels that drop into their column on the interface and the
// buttons that get knocked about. Construct it after the World (it adds itself to the World's systems
// and takes in the bodies and boxes already there) and destroy it before the World.
//
// It works in interface units: the reference screen is 480 × 800 units with y up. Inside, 100 units
// make a metre, so a panel of a hundred-odd units is the metre-sized object the solver is tuned for.
//
// Each fixed step, after the behaviours' FixedUpdate: bodies catch up with moves made to their
// transforms, the simulation advances one step, moving bodies write their poses back, and then the
// contact calls run: OnCollisionEnter2D on the behaviours of both boxes' objects when two boxes start
// touching, OnTriggerEnter2D on both sides when a box starts overlapping a trigger box. Static boxes
// never meet each other, nor kinematic bodies static ones.
class PhysicsWorld2D final : public WorldSystem {
public:
    static constexpr float kUnitsPerMetre = 100.0f;
    // Earth's pull in interface units per second².
    static constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f * kUnitsPerMetre};

    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The 2-D physics world added to this World, or null.
    static PhysicsWorld2D* Find(const World& world);

    World& world() const { return *world_; }

    glm::vec2 gravity() const;
    void setGravity(const glm::vec2& gravity);

    // --- queries (they see every transform change made so far) --------------------------------------
    // Every box overlapping the box of the given centre and size turned by angle radians.
    std::vector<BoxCollider2D*> OverlapBox(const glm::vec2& center, const glm::vec2& size, float angle = 0.0f,
                                           LayerMask layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
    // The first box found containing the point, or null.
    BoxCollider2D* OverlapPoint(const glm::vec2& point, LayerMask layerMask = kAllLayers,
                                QueryTriggers triggers = QueryTriggers::Collide);

    // Brings every body in line with its transform now (steps and queries do it anyway).
    void SyncTransforms();

    // Objects in the simulation (one for each object with a body or a box) and boxes.
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

    // --- WorldSystem ------------------------------------------------------------------------------
    void FixedStep(World& world, float seconds) override;

private:
    friend class BoxCollider2D;
    friend class Rigidbody2D;
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(BoxCollider2D& collider);
    void Unregister(BoxCollider2D& collider);

    World* world_;
    std::unique_ptr<detail::Physics2DImpl> impl_;
};

} // namespace engine
