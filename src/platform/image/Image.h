#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A decoded picture: RGBA, 8 bits per channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A rectangle of an image shown by a picture widget. The rectangle is in pixels with y measured from the
// image's bottom edge, so (0, 0, 128, 128) is the lower-left corner.
struct Sprite {
    std::shared_ptr<const Image> image;
    glm::vec4 rect{0.0f}; // x, y, width, height
    glm::vec2 pivot{0.5f};
    // The edges a sliced picture keeps at their size: left, bottom, right, top, in sprite pixels.
    glm::vec4 border{0.0f};
};

} // namespace engine
