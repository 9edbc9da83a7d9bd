#pragma once

#include "platform/image/Image.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string_view>

namespace tolvane::icons {

// A signed distance in pixels: negative inside the shape, positive outside.
using Distance = float;

// Distance functions of the few shapes the icons are drawn from. Points are in cell pixels, y downwards
// (rows from the top, as the image stores them).
Distance Circle(glm::vec2 p, glm::vec2 centre, float radius);
// A rectangle of half size `half` around `centre`, corners rounded by `corner`.
Distance Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner = 0.0f);
// A stroke of the given half width from a to b, with round ends.
Distance Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
Distance Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);
// Any simple polygon, its corners in order.
Distance Polygon(glm::vec2 p, std::span<const glm::vec2> corners);
// The point turned about centre by the given degrees the other way, so a shape drawn at the turned point
// appears turned by those degrees.
glm::vec2 Turned(glm::vec2 p, glm::vec2 centre, float degrees);
// A ring: the band of half width `halfWidth` around the circle.
Distance Ring(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth);
inline Distance Union(Distance a, Distance b) {
    return a < b ? a : b;
}
inline Distance Subtract(Distance a, Distance b) {
    return a > -b ? a : -b;
}
inline Distance Intersect(Distance a, Distance b) {
    return a > b ? a : b;
}

// Draws into one square cell of an image with smooth edges: each shape covers a pixel by how far inside
// it the pixel's centre lies, and is laid over what the cell already holds.
class IconCanvas {
public:
    IconCanvas(engine::Image& image, int cellX, int cellY, int cellSize);

    int size() const { return size_; }

    // Fills a shape given as a distance function of a cell point.
    template <class Shape> void Fill(Shape&& shape, const glm::vec4& color) {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                Blend(x, y, color, Coverage(shape(p)));
            }
    }
    // The shape in its colour over a darker outline of the given width: the icons' cartoon look.
    template <class Shape>
    void FillOutlined(Shape&& shape, const glm::vec4& color, const glm::vec4& outline, float width) {
        Fill([&](glm::vec2 p) { return shape(p) - width; }, outline);
        Fill(shape, color);
    }
    // A short text of the few characters the icons use ("x", "2", "+", "?", "A", "!"), drawn with a round
    // pen on a grid of 4 × 6 units of `unit` cell pixels, centred on `centre`. Other characters leave a gap.
    void Text(std::string_view text, glm::vec2 centre, float unit, const glm::vec4& color,
              const glm::vec4& outline);

private:
    static float Coverage(Distance d);
    void Blend(int x, int y, const glm::vec4& color, float coverage);

    engine::Image& image_;
    int originX_, originY_, size_;
};

// An image of columns × rows cells of cellSize pixels, fully transparent.
engine::Image BlankAtlas(int columns, int rows, int cellSize);
// The sprite of one cell of an atlas (sprite rectangles count y from the image's bottom edge).
engine::Sprite CellSprite(const std::shared_ptr<const engine::Image>& atlas, int cellX, int cellY,
                          int cellSize);

} // namespace tolvane::icons
