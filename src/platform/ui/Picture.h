#pragma once

#include <glm/vec4.hpp>

#include "platform/image/Image.h"
#include "platform/object/Component.h"

namespace engine {

// A picture on the interface canvas: a sprite tinted by a colour, optionally filled only in part
// (fillAmount 0..1, left to right), as progress bars are. Switched off with setEnabled(false).
class Picture final : public Component {
public:
    ENGINE_CLONEABLE(Picture)
    Sprite sprite;
    glm::vec4 color{1.0f};
    float fillAmount = 1.0f;
};

} // namespace engine
