/*
 * Turns signed distances into smooth-edged pixels in one cell of an RGBA image. The free functions
 * give a point's distance to a shape; the canvas's fill calls them once per pixel, turns the
 * distance into a coverage and blends the colour over the bytes already there, so later shapes
 * hide earlier ones. Text goes the same way, as one distance function joined from all its strokes
 * and dots. An atlas is allocated blank first, then drawn into cell by cell, and sprites are cut
 * from it by cell position.
 */
#include "scenes/icons/IconCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace tolvane::icons {

Distance Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

Distance Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner) {
    // Measures against the box shrunk by the corner radius, which is taken off again at the end to
    // round the corners. With half (10, 6) and corner 2, a point 13 right of the centre gives q =
    // (5, -4) and a distance of 5 + 0 - 2 = 3.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(corner);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

Distance Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A stroke whose ends coincide would divide by zero here; t = 0 makes it a round dot instead.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t)) - halfWidth;
}

Distance Polygon(glm::vec2 p, std::span<const glm::vec2> v) {
    // Must come before the loop, as size() - 1 would wrap round for an empty polygon.
    if (v.empty()) return 1e9f;
    float nearest = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 edge = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const float length2 = glm::dot(edge, edge);
        const float t = length2 > 0.0f ? std::clamp(glm::dot(w, edge) / length2, 0.0f, 1.0f) : 0.0f;
        const glm::vec2 off = w - edge * t;
        nearest = std::min(nearest, glm::dot(off, off));
        // Even-odd crossing count along a horizontal ray.
        const bool above = p.y >= v[i].y, belowNext = p.y<v[j].y, left = edge.x * w.y> edge.y * w.x;
        // An edge counts only if p.y lies between its ends, lower y included and higher y
        // excluded. A corner shared by two edges is therefore not counted twice, and level edges
        // never count.
        if ((above && belowNext && left) || (!above && !belowNext && !left)) inside = !inside;
    }
    const float d = std::sqrt(nearest);
    return inside ? -d : d;
}

Distance Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const std::array<glm::vec2, 3> corners{a, b, c};
    return Polygon(p, corners);
}

glm::vec2 Turned(glm::vec2 p, glm::vec2 centre, float degrees) {
    // As y runs downwards, positive degrees turn the shape clockwise on screen: at 90, a point
    // right of the centre samples the shape above it.
    const float r = glm::radians(-degrees);
    const glm::vec2 d = p - centre;
    return centre + glm::vec2(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
}

Distance Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(p - centre) - radius) - halfWidth;
}

// Holds the image by reference, so the image must outlive the canvas.
IconCanvas::IconCanvas(engine::Image& image, int cellX, int cellY, int cellSize)
    : image_(image), originX_(cellX * cellSize), originY_(cellY * cellSize), size_(cellSize) {
}

float IconCanvas::Coverage(Distance d) {
    // The edge is a ramp one pixel wide: a distance of -0.5 covers fully, 0 covers half and 0.5
    // nothing.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void IconCanvas::Blend(int x, int y, const glm::vec4& color, float coverage) {
    const float alpha = color.a * coverage;
    if (alpha <= 0.0f) return;
    // There is no bounds check: x and y must lie within the cell, and the cell within the image.
    const std::size_t at = (static_cast<std::size_t>(originY_ + y) * static_cast<std::size_t>(image_.width) +
                            static_cast<std::size_t>(originX_ + x)) *
                           4;
    std::uint8_t* px = &image_.rgba[at];
    // "Over" with straight (not premultiplied) alpha.
    const float below = static_cast<float>(px[3]) / 255.0f;
    // Dividing by the resulting alpha keeps colours from darkening over transparent pixels: alpha
    // 0.5 over an empty pixel gives out = 0.5 and the full colour.
    const float out = alpha + below * (1.0f - alpha);
    for (int c = 0; c < 3; ++c) {
        const float under = static_cast<float>(px[c]) / 255.0f;
        const float mixed = out > 0.0f ? (color[c] * alpha + under * below * (1.0f - alpha)) / out : 0.0f;
        px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.0f, 1.0f) * 255.0f));
}

namespace {

// Stroke glyphs on a 4 × 6 grid (x right, y down): polylines drawn with round pens, and dots.
struct Glyph {
    char character;
    std::vector<std::vector<glm::vec2>> strokes;
    std::vector<glm::vec2> dots;
};

const std::vector<Glyph>& Glyphs() {
    static const std::vector<Glyph> glyphs{
        {'x', {{{0.2f, 2.0f}, {3.8f, 6.0f}}, {{3.8f, 2.0f}, {0.2f, 6.0f}}}, {}},
        {'2',
         {{{0.2f, 1.2f}, {1.2f, 0.0f}, {2.8f, 0.0f}, {3.8f, 1.0f}, {3.8f, 2.2f}, {0.2f, 6.0f}, {4.0f, 6.0f}}},
         {}},
        {'+', {{{2.0f, 1.0f}, {2.0f, 5.0f}}, {{0.0f, 3.0f}, {4.0f, 3.0f}}}, {}},
        {'?',
         {{{0.2f, 1.2f}, {1.2f, 0.0f}, {2.8f, 0.0f}, {3.8f, 1.0f}, {3.8f, 2.0f}, {2.0f, 3.2f}, {2.0f, 4.0f}}},
         {{2.0f, 5.9f}}},
        {'A',
         {{{0.0f, 6.0f}, {0.0f, 2.0f}, {2.0f, 0.0f}, {4.0f, 2.0f}, {4.0f, 6.0f}},
          {{0.0f, 3.8f}, {4.0f, 3.8f}}},
         {}},
        {'!', {{{2.0f, 0.0f}, {2.0f, 4.0f}}}, {{2.0f, 5.9f}}},
    };
    return glyphs;
}

const Glyph* FindGlyph(char c) {
    for (const Glyph& glyph : Glyphs())
        if (glyph.character == c) return &glyph;
    return nullptr;
}

} // namespace

void IconCanvas::Text(std::string_view text, glm::vec2 centre, float unit, const glm::vec4& color,
                      const glm::vec4& outline) {
    constexpr float kWidth = 4.0f, kHeight = 6.0f, kGap = 1.6f;
    const float pen = unit * 0.6f;
    const float advance = (kWidth + kGap) * unit;
    // The last character has no gap after it: two characters at unit 4 advance 22.4 each and
    // measure 44.8 - 6.4 = 38.4.
    const float width = static_cast<float>(text.size()) * advance - kGap * unit;
    const glm::vec2 origin = centre - glm::vec2(width, kHeight * unit) * 0.5f;
    auto shape = [&](glm::vec2 p) {
        Distance d = 1e9f;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Glyph* glyph = FindGlyph(text[i]);
            if (glyph == nullptr) continue;
            const glm::vec2 at = origin + glm::vec2(static_cast<float>(i) * advance, 0.0f);
            for (const auto& stroke : glyph->strokes)
                for (std::size_t k = 0; k + 1 < stroke.size(); ++k)
                    d = Union(d, Segment(p, at + stroke[k] * unit, at + stroke[k + 1] * unit, pen));
            for (const glm::vec2 dot : glyph->dots)
                d = Union(d, Circle(p, at + dot * unit, pen * 1.1f));
        }
        return d;
    };
    FillOutlined(shape, color, outline, std::max(1.5f, unit * 0.45f));
}

engine::Image BlankAtlas(int columns, int rows, int cellSize) {
    engine::Image image;
    image.width = columns * cellSize;
    image.height = rows * cellSize;
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    return image;
}

engine::Sprite CellSprite(const std::shared_ptr<const engine::Image>& atlas, int cellX, int cellY,
                          int cellSize) {
    engine::Sprite sprite;
    sprite.image = atlas;
    const float size = static_cast<float>(cellSize);
    // Cell rows count from the top; sprite rectangles from the bottom.
    const float bottom = static_cast<float>(atlas->height) - static_cast<float>(cellY + 1) * size;
    // In an atlas 256 high with cells of 64, row 0 gets bottom = 192 and row 3 gets 0.
    sprite.rect = {static_cast<float>(cellX) * size, bottom, size, size};
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}

} // namespace tolvane::icons
