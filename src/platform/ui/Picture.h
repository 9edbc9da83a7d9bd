#pragma once

#include <glm/vec4.hpp>

#include "platform/image/Image.h"
#include "platform/ui/Graphic.h"

namespace engine {

// How a picture covers its rectangle.
enum class PictureType {
    Simple, // the sprite stretched over the rectangle
    Sliced, // nine pieces: the sprite's borders keep their size, the middle stretches (rounded panels)
    Filled, // only fillAmount of it, cut by fillMethod (progress bars, cooldown rings)
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture on the interface canvas: a sprite tinted by the graphic's colour. No sprite: a plain
// rectangle of the colour. Switched off with setEnabled(false).
class Picture final : public Graphic {
public:
    ENGINE_CLONEABLE(Picture)
    Sprite sprite;
    PictureType type = PictureType::Simple;
    // Filled pictures: the part shown, 0..1.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial360: 0 starts at the bottom, 1 at the right, 2 at the top, 3 at the left.
    int fillOrigin = 0;
    bool fillClockwise = true; // radial fills
    // Keeps the sprite's aspect inside the rectangle (an icon in a square slot, say).
    bool preserveAspect = false;
};

} // namespace engine
