#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Behaviour.h"
#include "platform/ui/Font.h"

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text on the interface canvas. The text may hold colour tags ("<color=green>…</color>").
class Label final : public Behaviour {
public:
    ENGINE_CLONEABLE(Label)
    std::string text;
    std::shared_ptr<const Font> font;
    int fontSize = 28;
    glm::vec4 color{1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    // Rewrites the vertex colours of the laid-out glyphs (gradients, outlines); one entry per vertex.
    std::function<void(std::vector<glm::vec4>& vertexColors)> colorHook;
};

} // namespace engine
