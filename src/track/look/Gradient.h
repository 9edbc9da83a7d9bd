#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Label.h"

// A colour blend across a label's text: EndColor at the bottom (or left) edge to StartColor at the top
// (or right), shifted towards EndColor by a positive Offset. While enabled it is the colour effect of the
// label on its object; the label reads the fields each time it lays out its text, so colour changes show
// at once.
class Gradient final : public engine::VertexColorEffect {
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
    void ModifyMesh(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const override;
};
