/*
 * Converts between canvas units and screen pixels, with a scale derived from the screen size and
 * the reference resolution. Enabling joins the UiWorld, disabling or destroying leaves it, and the
 * conversions ask ScreenOf for the screen on each call, so no scale is stored that could go stale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/UiWorld.h"

namespace engine {

// ui_ is left out, so a copy starts unregistered and joins through its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Component(other), referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight), sortOrder(other.sortOrder) {}

Canvas::~Canvas() { UiWorld::Leave(*this); }
void Canvas::OnEnable() { UiWorld::Join(*this); }
void Canvas::OnDisable() { UiWorld::Leave(*this); }

// A blend in log space, so a screen twice as wide and half as tall as the reference keeps scale 1 at 0.5.
float Canvas::ScaleFactor(glm::ivec2 screenPixels) const {
    const float w = std::max(1.0f, static_cast<float>(screenPixels.x)) / std::max(1.0f, referenceResolution.x);
    const float h = std::max(1.0f, static_cast<float>(screenPixels.y)) / std::max(1.0f, referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // This equals w^(1 - match) * h^match: a 960 x 800 screen against 480 x 800 gives w = 2 and h
    // = 1, so at 0.5 the scale is about 1.41. The lower bounds of 1 above keep log2 away from
    // zero.
    return std::exp2(std::log2(w) * (1.0f - match) + std::log2(h) * match);
}

glm::vec2 Canvas::SizeOn(glm::ivec2 screenPixels) const {
    return glm::vec2(std::max(1, screenPixels.x), std::max(1, screenPixels.y)) / ScaleFactor(screenPixels);
}

namespace {
// An unregistered canvas looks up its world's UiWorld; without one the default reference size
// stands in.
glm::ivec2 ScreenOf(const Canvas& canvas, const UiWorld* registered) {
    if (registered != nullptr) return registered->screenSize();
    if (const UiWorld* ui = UiWorld::Find(canvas.world())) return ui->screenSize();
    return glm::ivec2(Canvas::kReferenceResolution);
}
} // namespace

float Canvas::scaleFactor() const { return ScaleFactor(ScreenOf(*this, ui_)); }
glm::vec2 Canvas::size() const { return SizeOn(ScreenOf(*this, ui_)); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    const glm::ivec2 screen = ScreenOf(*this, ui_);
    return glm::vec2(screen) * 0.5f + canvasPoint * ScaleFactor(screen);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    const glm::ivec2 screen = ScreenOf(*this, ui_);
    return (screenPoint - glm::vec2(screen) * 0.5f) / ScaleFactor(screen);
}

} // namespace engine
