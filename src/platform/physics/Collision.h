#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch, in world space.
struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points away from the other collider, towards the one receiving the call.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float separation = 0.0f; // negative while the two overlap, about 0 while one rests on the other
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a behaviour is told when contact with another collider begins or ends. Everything is seen from
// the receiving side: `collider`, `gameObject` and `rigidbody` are the other party. The pointers are
// valid during the call only. A contact that ended because the other collider was destroyed has null
// pointers; `otherObjectId` still names the object it belonged to.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr; // the other party's body; null for a static collider
    std::uint64_t otherObjectId = 0;
    Collider* thisCollider = nullptr;
    // Touching points at the moment contact began; empty for a contact that ended.
    std::vector<ContactPoint> contacts;
    // Velocity of this side minus the other side's, taken before the step that brought them together.
    glm::vec3 relativeVelocity{0.0f};
};

} // namespace engine
