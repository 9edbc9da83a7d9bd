#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace engine {

struct Image;
class Canvas;
class UiWorld;
namespace text {
struct AtlasPage;
}

// One corner of an interface quad: screen pixels ((0, 0) at the lower left), texture coordinates
// (u right, v down, 0..1) and colour.
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// A run of triangles that share a texture and a clip rectangle.
struct UiBatch {
    std::shared_ptr<const Image> image;    // a picture's sprite (RGBA); null with no texture and no page
    const text::AtlasPage* page = nullptr; // a label's glyphs (coverage only)
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    bool clipped = false;
    glm::ivec4 clip{0}; // x, y, width, height in screen pixels, when clipped
};

// Everything the interface draws in one frame, in drawing order, over the 3-D view.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    std::size_t graphics = 0; // graphics drawn
    void Clear();

    // The builder's working list, kept with the list so that a warm frame allocates nothing.
    std::vector<Canvas*> canvasOrder;
};

// Builds the draw list of every enabled canvas of the UiWorld, by sortOrder, each in hierarchy order:
// pictures (simple, sliced, filled horizontally, vertically or radially) and labels (shaped by the text
// engine only when they changed), tinted by their buttons, clipped by the masks above them. Objects
// scaled to nothing are left out. Reuses the list's storage.
void BuildUiDrawList(const UiWorld& ui, UiDrawList& out);

} // namespace engine
