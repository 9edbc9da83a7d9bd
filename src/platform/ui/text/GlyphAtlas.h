#pragma once

#include <cstdint>

#include "platform/ui/text/TextMesh.h"

namespace engine::text {

struct LoadedFace;

// A glyph's place on an atlas page and relative to the pen, in pixels. A glyph with nothing to draw (a
// space) has no page.
struct AtlasGlyph {
    const AtlasPage* page = nullptr;
    int x = 0, y = 0; // top-left texel
    int width = 0, height = 0;
    int left = 0, top = 0; // from the pen right to the bitmap, from the baseline up to its top
};

// The glyph rasterised at that pixel size, packed on a page the first time it is asked for; the same
// entry afterwards.
const AtlasGlyph& GlyphOnAtlas(LoadedFace& face, int pixelSize, std::uint32_t glyph);

} // namespace engine::text
