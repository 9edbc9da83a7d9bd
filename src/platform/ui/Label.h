#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace text {
struct TextMesh;
struct LayoutKey;
struct LabelCacheAccess;
} // namespace text

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Rewrites the vertex colours of a label's laid-out glyphs (gradients, outlines). An effect sets itself
// as its label's colorEffect while it is enabled.
class VertexColorEffect : public Component {
public:
    // positions: each vertex's position on the label; colors: its colour, one entry per vertex.
    virtual void ModifyMesh(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const = 0;
};

// A text on the interface canvas, laid out inside its rectangle. The text may hold line breaks and the
// colour tags of the language tables ("<color=green>…</color>", "<color=#ff8800>…</color>"), which
// colour their run instead of the label's colour. Shaping (the text engine's LabelMesh) happens only when
// the text, the font, the size, the box or the layout settings changed since the last time.
class Label final : public Graphic {
public:
    ENGINE_CLONEABLE(Label)
    Label();
    Label(const Label& other);
    ~Label() override;

    std::string text;
    std::shared_ptr<const Font> font; // none: the default interface face
    int fontSize = 28;                // in reference pixels
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;         // break lines at the rectangle's width (else a line runs on)
    bool richText = true;      // read colour tags (else they show as typed)
    float lineSpacing = 1.0f;  // times the face's line height
    // The effect that recolours the glyph vertices whenever the text is laid out again; a handle, so a
    // copied label is coloured by the copy's own effect.
    Handle<VertexColorEffect> colorEffect;

    // The text layout calls this with the vertices it has just built; an effect that is gone or
    // switched off leaves the colours as they are.
    void ApplyColorEffect(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const {
        const VertexColorEffect* effect = colorEffect.get();
        if (effect != nullptr && effect->isActiveAndEnabled()) effect->ModifyMesh(positions, colors);
    }

private:
    friend struct text::LabelCacheAccess;
    // The last layout and what it was made from, kept by the text engine; a copy starts without one.
    mutable std::shared_ptr<const text::TextMesh> mesh_;
    mutable std::unique_ptr<text::LayoutKey> key_;
};

namespace text {
// The text engine's way into a label's cache.
struct LabelCacheAccess {
    static std::shared_ptr<const TextMesh>& Mesh(const Label& label) { return label.mesh_; }
    static std::unique_ptr<LayoutKey>& Key(const Label& label) { return label.key_; }
};
} // namespace text

} // namespace engine
