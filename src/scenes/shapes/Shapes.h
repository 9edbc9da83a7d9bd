#pragma once

#include "scenes/shapes/ShapePart.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
}

// Adds a visible primitive to an object, in the object's own space.
ShapePart& AddBox(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                  const glm::vec4& color);
ShapePart& AddBall(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                   const glm::vec4& color);
