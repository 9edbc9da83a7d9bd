#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/ui/Font.h"

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Rewrites the vertex colours of a label's laid-out glyphs (gradients, outlines). An effect sets itself
// as its label's colorEffect while it is enabled.
class VertexColorEffect : public Component {
public:
    // positions: each vertex's position on the label; colors: its colour, one entry per vertex.
    virtual void ModifyMesh(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const = 0;
};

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
    // The effect that recolours the glyph vertices whenever the text is laid out again; a handle, so a
    // copied label is coloured by the copy's own effect.
    Handle<VertexColorEffect> colorEffect;

    // The text layout calls this with the vertices it has just built; an effect that is gone or
    // switched off leaves the colours as they are.
    void ApplyColorEffect(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const {
        const VertexColorEffect* effect = colorEffect.get();
        if (effect != nullptr && effect->isActiveAndEnabled()) effect->ModifyMesh(positions, colors);
    }
};

} // namespace engine
