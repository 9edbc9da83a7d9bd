#pragma once

#include "platform/object/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// One visible primitive, drawn at its object's pose: a box (or a ball) of the given size around `center`
// in the object's own space, in one flat colour. Characters, track pieces and pick-up models are all
// built from these; an object may carry several.
class ShapePart final : public engine::Component {
public:
    ENGINE_CLONEABLE(ShapePart)
    enum class Shape { Box, Ball };

    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::vec4 color{1.0f};
};
