#pragma once

#include <glm/glm.hpp>

namespace engine {

class BoxCollider2D;
class GameObject;
class Rigidbody2D;

// What a behaviour is told when its box starts touching another in the 2-D physics world. Seen from the
// receiving side: `collider`, `gameObject` and `rigidbody` are the other party. The pointers are valid
// during the call only.
struct Collision2D {
    BoxCollider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null for a static box
    BoxCollider2D* thisCollider = nullptr;
    // Where the two touch, in interface units, and the direction from the other box towards this one.
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f, 1.0f};
    // Velocity of this side minus the other's as contact began (before the step resolved it).
    glm::vec2 relativeVelocity{0.0f};
};

} // namespace engine
