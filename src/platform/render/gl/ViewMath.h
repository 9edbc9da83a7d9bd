#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
class CurvedWorld;
} // namespace engine

namespace engine::gl {

// From the world into a camera's view space as GL wants it: x to the camera's right, y up, -z ahead. The
// game's camera looks along its own +z with +x on the right, so the view mirrors z (and front faces turn
// clockwise on screen).
glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);

// The four bend values as the shaders take them: x bend, y bend, x bias, y bias; all zero draws straight.
glm::vec4 BendValues(const CurvedWorld* curved);

// Where the bend moves a point of view space (the shaders do the same to every vertex).
glm::vec3 BendView(const glm::vec3& view, const glm::vec4& bend);

// Whether a sphere of view space, bent as its centre is, can show in the camera's view.
struct ViewVolume {
    bool orthographic = false;
    float nearClip = 0.3f, farClip = 1000.0f;
    glm::vec2 halfExtent{1.0f}; // the tangents of the half angles, or the orthographic half sizes
    bool Sees(const glm::vec3& centre, float radius, const glm::vec4& bend) const;
};
ViewVolume MakeViewVolume(const Camera& camera, float aspect);

} // namespace engine::gl
