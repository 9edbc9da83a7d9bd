#pragma once

#include "platform/object/Handle.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace engine::detail {

struct ColliderRecord;
struct PhysicsImpl;

// Which colliders touch, step after step, and the contact and trigger calls that follow from it.
// A pair begins touching when one of its points is in contact (overlapping, or within a millimetre) and
// keeps touching while Bullet keeps any point for it, so a body resting on the ground does not flicker
// in and out.
class ContactTracker {
public:
    // Compares the pairs touching after a step with those before and queues the calls.
    void Gather(PhysicsImpl& impl);
    // Makes the queued calls. Behaviours may change the scene meanwhile.
    void Dispatch();
    // A collider leaves the physics world: its contacts end (reported at the next gather).
    void Forget(std::uint64_t colliderId);
    void Clear();
    std::size_t touchingCount() const { return touching_.size(); }

private:
    struct Side {
        Handle<Collider> collider;
        Handle<GameObject> object;
        Handle<GameObject> bodyObject; // the body's object when it differs from the collider's
        Handle<Rigidbody> body;
        std::uint64_t objectId = 0;
        glm::vec3 velocity{0.0f};
    };
    struct Pair {
        Side a;
        Side b;
        bool trigger = false;
    };
    struct Point {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f}; // towards side a
        float separation = 0.0f;
    };
    enum class Kind { Enter, Exit, TriggerEnter };
    struct Event {
        Kind kind;
        Pair pair;
        std::vector<Point> points;
    };
    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.a * 0x9E3779B97F4A7C15ull ^ key.b);
        }
    };

    static Side SideOf(const ColliderRecord& record);
    static void Notify(const Side& self, const Side& other, const std::vector<Point>& points, bool flip,
                       Kind kind);

    std::unordered_map<Key, Pair, KeyHash> touching_;
    std::vector<Event> events_;
};

} // namespace engine::detail
