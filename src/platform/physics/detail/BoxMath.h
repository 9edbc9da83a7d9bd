#pragma once

#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine::detail {

// A box in world space: centre, orientation, half extents.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 half{0.5f};
};

struct RayBoxHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// Where a ray (unit direction) enters the box, if it does within maxDistance. A ray that starts inside
// the box does not hit it.
inline bool RayEntersBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         const OrientedBox& box, RayBoxHit& hit) {
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 o = toLocal * (origin - box.center);
    const glm::vec3 d = toLocal * direction;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (std::abs(o[axis]) > box.half[axis]) return false;
            continue;
        }
        float t0 = (-box.half[axis] - o[axis]) / d[axis];
        float t1 = (box.half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    hit.distance = enter;
    hit.normal = box.rotation * localNormal;
    return true;
}

// Whether the sphere touches or lies inside the box.
inline bool SphereTouchesBox(const glm::vec3& center, float radius, const OrientedBox& box) {
    const glm::vec3 local = glm::inverse(box.rotation) * (center - box.center);
    const glm::vec3 closest = glm::clamp(local, -box.half, box.half);
    const glm::vec3 gap = local - closest;
    return glm::dot(gap, gap) <= radius * radius;
}

// The axis-aligned box around an oriented one.
inline Bounds BoundsOf(const OrientedBox& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    glm::vec3 extents(0.0f);
    for (int i = 0; i < 3; ++i)
        extents += glm::abs(axes[i]) * box.half[i];
    return {box.center, extents};
}

} // namespace engine::detail
