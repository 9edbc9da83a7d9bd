#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Where a ray met a collider. The pointers are valid until the hit collider is destroyed.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // of the face the ray entered
    float distance = 0.0f;  // from the ray's origin, along its normalised direction
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider belongs to, if any

    GameObject* gameObject() const;
};

} // namespace engine
