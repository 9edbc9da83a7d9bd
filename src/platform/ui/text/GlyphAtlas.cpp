#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/ui/text/FaceCache.h"

namespace engine::text {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1; // empty texels between glyphs so filtering never bleeds into a neighbour

struct GlyphKey {
    const LoadedFace* face;
    int pixelSize;
    std::uint32_t glyph;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        std::size_t hash = std::hash<const void*>{}(key.face);
        hash = hash * 1000003u ^ std::hash<int>{}(key.pixelSize);
        return hash * 1000003u ^ std::hash<std::uint32_t>{}(key.glyph);
    }
};

// Glyphs are packed on shelves: left to right along a row as tall as its tallest glyph, rows top to
// bottom, a new page when the last one is full.
struct Atlas {
    std::vector<std::unique_ptr<AtlasPage>> pages;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;

    AtlasPage& NewPage() {
        auto page = std::make_unique<AtlasPage>();
        page->width = kPageSize;
        page->height = kPageSize;
        page->alpha.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
        pages.push_back(std::move(page));
        shelfX = shelfY = shelfHeight = 0;
        return *pages.back();
    }

    // Where a width x height bitmap goes, on the last page or a new one.
    AtlasPage& Place(int width, int height, int& x, int& y) {
        if (pages.empty()) NewPage();
        if (shelfX + width + kPadding > kPageSize) { // the row is full: the next one
            shelfY += shelfHeight;
            shelfX = shelfHeight = 0;
        }
        if (shelfY + height + kPadding > kPageSize) NewPage();
        x = shelfX + kPadding;
        y = shelfY + kPadding;
        shelfX += width + kPadding;
        shelfHeight = std::max(shelfHeight, height + kPadding);
        return *pages.back();
    }
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

} // namespace

const std::vector<std::unique_ptr<AtlasPage>>& AtlasPages() { return TheAtlas().pages; }

const AtlasGlyph& GlyphOnAtlas(LoadedFace& face, int pixelSize, std::uint32_t glyph) {
    Atlas& atlas = TheAtlas();
    const GlyphKey key{&face, pixelSize, glyph};
    if (const auto it = atlas.glyphs.find(key); it != atlas.glyphs.end()) return it->second;

    AtlasGlyph entry;
    GlyphBitmap bitmap;
    if (Rasterize(face, pixelSize, glyph, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
        if (bitmap.width + 2 * kPadding > kPageSize || bitmap.height + 2 * kPadding > kPageSize) {
            Log::Warning("a glyph of " + std::to_string(pixelSize) + " pixels is larger than an atlas page; it is left out");
        } else {
            AtlasPage& page = atlas.Place(bitmap.width, bitmap.height, entry.x, entry.y);
            for (int row = 0; row < bitmap.height; ++row)
                std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, bitmap.width,
                            page.alpha.begin() + static_cast<std::ptrdiff_t>(entry.y + row) * kPageSize + entry.x);
            ++page.revision;
            entry.page = &page;
            entry.width = bitmap.width;
            entry.height = bitmap.height;
            entry.left = bitmap.left;
            entry.top = bitmap.top;
        }
    }
    return atlas.glyphs.emplace(key, entry).first->second;
}

} // namespace engine::text
