#pragma once

#include <cstddef>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"

namespace engine {

class UiWorld;

// Something the interface draws: a picture or a label. A data component: it joins its world's UiWorld
// when enabled on an active object and leaves it when switched off, and runs no code per frame. It is
// drawn by the nearest Canvas above it, in hierarchy order (a later sibling over an earlier one, a
// child over its parent). Its size is its object's RectTransform; an element without one has the size
// of its sprite (pictures) or of its text (labels), centred on its position.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override;

    glm::vec4 color{1.0f};
    // Pointer events may stop here: the topmost raycast target under a finger receives them (through
    // the nearest pointer handler at or above it). Pictures are targets by default, labels are not.
    bool raycastTarget = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiWorld;
    UiWorld* ui_ = nullptr;
    std::size_t listIndex_ = 0;
};

} // namespace engine
