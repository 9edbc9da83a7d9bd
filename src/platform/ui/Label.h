#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/ui/Font.h"

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text on the interface canvas. The text may hold colour tags ("<color=green>…</color>").
class Label final : public Component {
public:
    ENGINE_CLONEABLE(Label)
    std::string text;
    std::shared_ptr<const Font> font;
    int fontSize = 28;
    glm::vec4 color{1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    // Rewrites the vertex colours of the laid-out glyphs (gradients, outlines): called with each vertex's
    // position on the label and its colour, one entry per vertex, whenever the text is laid out again.
    using ColorHook = std::function<void(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors)>;
    ColorHook colorHook;
};

} // namespace engine
