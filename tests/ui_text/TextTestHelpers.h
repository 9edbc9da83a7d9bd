/*
 * Builds labels with a language's font at a given size, and measures the glyph quads that come
 * back from layout.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/Label.h"
#include "platform/ui/text/FontFinder.h"
#include "platform/ui/text/TextMesh.h"

namespace text_test {

inline engine::Label MakeLabel(const std::string& text, std::string_view language = "en", int fontSize = 28) {
    engine::Label label;
    label.text = text;
    label.font = engine::text::FindFont(language);
    label.fontSize = fontSize;
    return label;
}

// The rectangle around a set of glyph quads.
struct Bounds {
    // Starts inside out, so the first quad added sets both corners. With no quads, min stays above
    // max and Center means nothing, so callers need a mesh that has glyphs.
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    void Add(const engine::text::GlyphQuad& quad) {
        min = glm::min(min, quad.min);
        max = glm::max(max, quad.max);
    }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
};

inline Bounds BoundsOf(const engine::text::TextMesh& mesh) {
    Bounds bounds;
    for (const auto& quad : mesh.quads) bounds.Add(quad);
    return bounds;
}

inline float CenterX(const engine::text::GlyphQuad& quad) { return (quad.min.x + quad.max.x) * 0.5f; }

} // namespace text_test
