#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Label.h"

namespace engine::text {

// One page of the glyph atlas: coverage (alpha) only, one byte per texel, rows from the top. Its
// revision grows whenever glyphs are added, so a renderer uploads it again only then.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    std::uint64_t revision = 0;
};

// One glyph of a laid-out text: a quad in the label's own space (reference pixels, y up, relative to
// the centre of the label's rectangle: the box is laid out centred on (0, 0)), its corner texels on an
// atlas page (u right, v down, 0..1),
// and its colour (the label's colour, or a colour tag's, then the label's vertex-colour effect).
struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec4 colors[4]; // bottom left, bottom right, top right, top left
    const AtlasPage* page = nullptr;
};

// A label laid out: its glyphs in drawing order and the size of the text block it makes.
struct TextMesh {
    std::vector<GlyphQuad> quads;
    glm::vec2 size{0.0f};
    int lines = 0;
};

// What a layout was made from: when any of it changes, the label is shaped again.
struct LayoutKey {
    std::string text;
    const Font* font = nullptr;
    int fontSize = 0;
    float pixelScale = 1.0f; // screen pixels per reference pixel: glyphs are drawn at that size
    glm::vec2 box{0.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    bool richText = true;
    float lineSpacing = 1.0f;
    glm::vec4 color{1.0f};
    bool operator==(const LayoutKey&) const = default;
};

// The label's text laid out in a box of `box` reference pixels (its rectangle), its glyphs rasterised
// for `pixelScale` screen pixels per reference pixel. Shapes only when the label's text, font, size,
// colour or layout settings, the box or the scale changed since its last layout; otherwise returns the
// kept one. Never null.
std::shared_ptr<const TextMesh> LabelMesh(const Label& label, glm::vec2 box, float pixelScale = 1.0f);

// How many times labels were shaped since the program started (for tests and benchmarks).
std::size_t ShapeCount();

// The atlas pages glyphs live on (they only grow in number).
const std::vector<std::unique_ptr<AtlasPage>>& AtlasPages();

} // namespace engine::text
