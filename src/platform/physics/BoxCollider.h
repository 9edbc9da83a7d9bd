#pragma once

#include "platform/physics/Collider.h"

#include <glm/glm.hpp>

namespace engine {

// A box: `center` and `size` are in the object's local space, so the object's scale (and its parents')
// scales the box as well. A roll that squashes the hero's collision object squashes the box with it.
class BoxCollider final : public Collider {
public:
    ENGINE_CLONEABLE(BoxCollider)
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

    LocalBox localBox() const override { return {center_, size_}; }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

} // namespace engine
