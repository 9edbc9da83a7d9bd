#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"

namespace engine::text {

// A face loaded for shaping (HarfBuzz) and rasterising (FreeType); what it holds stays inside FaceCache.cpp.
struct LoadedFace;

// The loaded face of a font, kept for the program's life; null when its file cannot be loaded (logged
// once per font).
LoadedFace* LoadFace(const Font& font);

bool HasGlyph(LoadedFace& face, char32_t character);

// Vertical metrics at a pixel size, in pixels; descender is negative (below the baseline).
struct FaceMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineGap = 0.0f;
};
FaceMetrics Metrics(LoadedFace& face, int pixelSize);

// One shaped glyph: its id in the face, the index of the character it starts from, and its advance and
// offsets in pixels.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;
    float advance = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// Shapes text[from, from + count) in one script (an ISO 15924 tag as HarfBuzz spells it) and direction;
// the characters around the run are its context (Arabic joining). Glyphs come in visual order (left to
// right) and their clusters index text.
void Shape(LoadedFace& face, int pixelSize, const std::u32string_view text, std::size_t from, std::size_t count,
           std::uint32_t script, bool rightToLeft, std::vector<ShapedGlyph>& out);

// A glyph's coverage bitmap (rows from the top) and its place relative to the pen, in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; // from the pen to the bitmap's left edge
    int top = 0;  // from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> pixels;
};
// False when FreeType cannot render it (logged once per face).
bool Rasterize(LoadedFace& face, int pixelSize, std::uint32_t glyph, GlyphBitmap& out);

} // namespace engine::text
