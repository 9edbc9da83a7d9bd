#pragma once

#include <glm/vec2.hpp>

#include "platform/object/Component.h"

namespace engine {

enum class LayoutAxis { Horizontal, Vertical };

// Places the active children of its object one after another along an axis, from the start of its
// rectangle (top for vertical, left for horizontal), with padding and spacing; each child keeps its own
// size unless childControlsSize stretches it across the other axis. With fitContent the group's own
// rectangle grows or shrinks along the axis to hold them (a scroll list's content). Laid out by the
// UiWorld's layout pass, and at once by Arrange (after filling a list, say).
class LayoutGroup final : public Component {
public:
    ENGINE_CLONEABLE(LayoutGroup)
    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0.0f;
    glm::vec4 padding{0.0f}; // left, right, top, bottom
    bool childControlsSize = false;
    bool fitContent = false;

    void Arrange();
};

} // namespace engine
