/*
 * Turns a camera's settings into view and projection matrices and a volume for culling spheres,
 * and repeats the shaders' bend on the CPU. A caller brings a sphere's centre into view space with
 * ViewMatrix, then asks Sees with the same bend values the shaders get. BendView has to stay in
 * step with the GLSL Bend, or objects would be culled where they are still drawn.
 */
#include "platform/render/gl/ViewMath.h"

#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace engine::gl {

glm::mat4 ViewMatrix(const Camera& camera) {
    const Transform& transform = camera.transform();
    // Position and turn only: a scaled parent does not stretch the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.position()) * glm::mat4_cast(transform.rotation());
    // The mirror is applied after the inverse: a point 5 units along the camera's +z becomes z =
    // -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    // A perspective divides by the near distance and by far minus near, so both are kept above
    // zero: near 0 becomes 0.001, and far stays at least 0.001 beyond it.
    const float nearClip = std::max(camera.nearClip, 0.001f);
    const float farClip = std::max(camera.farClip, nearClip + 0.001f);
    if (camera.orthographic) {
        const float h = camera.orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    // The field of view is vertical. Its tangent runs away towards 180 degrees, hence the clamp,
    // which MakeViewVolume repeats so culling matches the picture.
    return glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearClip,
                            farClip);
}

glm::vec4 BendValues(const CurvedWorld* curved) {
    if (curved == nullptr) return glm::vec4(0.0f);
    return {curved->xBend, curved->yBend, curved->xBias, curved->yBias};
}

// With a y bend of 0.01 and a bias of 10, a point 30 ahead drops by 0.01 * 20 * 20 = 4. z is
// untouched, so depth order survives the bend.
glm::vec3 BendView(const glm::vec3& view, const glm::vec4& bend) {
    const float ahead = -view.z;
    const float dx = std::max(ahead - bend.z, 0.0f);
    const float dy = std::max(ahead - bend.w, 0.0f);
    return {view.x + bend.x * dx * dx, view.y - bend.y * dy * dy, view.z};
}

ViewVolume MakeViewVolume(const Camera& camera, float aspect) {
    ViewVolume volume;
    volume.orthographic = camera.orthographic;
    volume.nearClip = camera.nearClip;
    volume.farClip = camera.farClip;
    if (camera.orthographic) {
        volume.halfExtent = {camera.orthographicSize * aspect, camera.orthographicSize};
    } else {
        // At 90 degrees tanY is 1: the view reaches one unit up for every unit ahead.
        const float tanY = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
        volume.halfExtent = {tanY * aspect, tanY};
    }
    return volume;
}

bool ViewVolume::Sees(const glm::vec3& centre, float radius, const glm::vec4& bend) const {
    const glm::vec3 bent = BendView(centre, bend);
    const float ahead = -centre.z;
    // The bend moves the sphere's far side further than its near side: grow it by that spread.
    const float dx = std::max(ahead - bend.z, 0.0f);
    const float dy = std::max(ahead - bend.w, 0.0f);
    // Follows from b * ((d + R)^2 - d^2) = R * 2bd + b * R^2. With y bend 0.01, dy 20 and radius
    // 1, r is 1.4 + 0.01 = 1.41.
    const float r = radius * (1.0f + 2.0f * (std::abs(bend.x) * dx + std::abs(bend.y) * dy)) +
                    radius * radius * (std::abs(bend.x) + std::abs(bend.y));
    // Uses the plain radius, as the bend leaves z alone.
    if (ahead + radius < nearClip || ahead - radius > farClip) return false;
    if (orthographic) return std::abs(bent.x) <= halfExtent.x + r && std::abs(bent.y) <= halfExtent.y + r;
    // The side planes through the eye, their normals (1, 0, -t) / sqrt(1 + t * t) in (x, ahead).
    const float sx = std::sqrt(1.0f + halfExtent.x * halfExtent.x);
    const float sy = std::sqrt(1.0f + halfExtent.y * halfExtent.y);
    // Both sides are multiplied by the normal's length to save a division, and abs folds opposite
    // planes into one test. For tangent 1, r = 1 and ahead = 10, x may reach about 11.41. Near a
    // corner of the view a sphere can pass without showing.
    return std::abs(bent.x) - ahead * halfExtent.x <= r * sx &&
           std::abs(bent.y) - ahead * halfExtent.y <= r * sy;
}

} // namespace engine::gl
