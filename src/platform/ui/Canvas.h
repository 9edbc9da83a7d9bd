#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

#include "platform/object/Component.h"

namespace engine {

class UiWorld;

// The root of an interface: it lays out its descendants on the 480 x 800 reference screen and scales
// them to the real one. Its space has its origin at the centre of the screen, y up, in reference
// pixels; a screen of another shape shows more or less of it, by matchWidthOrHeight (0 keeps the
// reference width, 1 the reference height, between the two a blend). Canvases draw over the 3-D view
// in order of sortOrder (higher on top). A data component registered with the UiWorld.
class Canvas final : public Component {
public:
    ENGINE_CLONEABLE(Canvas)
    static constexpr glm::vec2 kReferenceResolution{480.0f, 800.0f};

    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    glm::vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    // Screen pixels per reference pixel on a screen of this size.
    float ScaleFactor(glm::ivec2 screenPixels) const;
    // The canvas's size in reference pixels on a screen of this size.
    glm::vec2 SizeOn(glm::ivec2 screenPixels) const;
    // The same on the screen its UiWorld has now (480 x 800 without one).
    float scaleFactor() const;
    glm::vec2 size() const;

    // A point of the canvas's space (its object's own space) in screen pixels, (0, 0) at the lower left;
    // and back.
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

private:
    friend class UiWorld;
    void OnEnable() override;
    void OnDisable() override;
    UiWorld* ui_ = nullptr;
};

} // namespace engine
