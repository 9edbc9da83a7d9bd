#pragma once

#include <cstddef>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"

namespace engine {

class UiWorld;

enum class LayoutAxis { Horizontal, Vertical };

// Places the active children of its object one after another along an axis, from the start of its
// rectangle (top for vertical, left for horizontal), with padding and spacing; each child keeps its own
// size unless childControlsSize stretches it across the other axis, and sits in the middle of the padded
// rectangle across the axis. With fitContent the group's own rectangle grows or shrinks along the axis to
// hold them (a scroll list's content). Laid out by the UiWorld's layout pass, and at once by Arrange
// (after filling a list, say). Children without a RectTransform, or with one switched off, are passed
// over. A data component: the layout pass runs only after something changed (a child shown or hidden,
// a size set), so fields changed later take effect with Arrange or the next change.
class LayoutGroup final : public Component {
public:
    ENGINE_CLONEABLE(LayoutGroup)
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);
    ~LayoutGroup() override;

    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0.0f;
    glm::vec4 padding{0.0f}; // left, right, top, bottom
    bool childControlsSize = false;
    bool fitContent = false;

    void Arrange();

private:
    friend class UiWorld;
    void OnEnable() override;
    void OnDisable() override;
    UiWorld* ui_ = nullptr;
    std::size_t listIndex_ = 0;
};

} // namespace engine
