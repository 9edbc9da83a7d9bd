#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Behaviour.h"

// A colour blend across a label's text: EndColor at the bottom (or left) edge to StartColor at the top
// (or right), shifted towards EndColor by a positive Offset.
class Gradient final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(Gradient)

    enum class Type { Vertical = 0, Horizontal = 1 };

    Type GradientType = Type::Vertical;
    float Offset = 0.0f;
    glm::vec4 StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 EndColor{0.0f, 0.0f, 0.0f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

    // Colours the label's vertices from their positions.
    void ModifyMesh(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const;
};
