#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace hero_math {

// A straight-line step from current towards target of at most maxStep; lands on the target when closer.
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) return target;
    return current + delta / distance * maxStep;
}

} // namespace hero_math
