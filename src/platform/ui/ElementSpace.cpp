/*
 * Relates interface elements to their canvas: CanvasOf finds it, the matrix functions carry points
 * between the two spaces, and the rect functions give extents in the object's own space.
 */
#include "platform/ui/ElementSpace.h"

#include <glm/matrix.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"

namespace engine {

// The nearest enabled canvas wins, starting at the object itself; a disabled one is passed over
// and the walk goes on up.
Canvas* CanvasOf(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parentObject())
        if (auto* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) return canvas;
    return nullptr;
}

glm::mat4 ElementToCanvas(const GameObject& element, const Canvas& canvas) {
    const Transform& root = canvas.transform();
    if (&root == &element.transform()) return glm::mat4(1.0f);
    return root.worldToLocal() * element.transform().localToWorld();
}

glm::vec2 CanvasToElement(const GameObject& element, const Canvas& canvas, glm::vec2 canvasPoint) {
    // The inverse exists only while no scale between element and canvas is zero.
    const glm::vec4 local = glm::inverse(ElementToCanvas(element, canvas)) * glm::vec4(canvasPoint, 0.0f, 1.0f);
    return {local.x, local.y};
}

UiRect ObjectRect(const GameObject& object) {
    // A canvas takes its size from the screen, so it is asked before a RectTransform on the same
    // object.
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        const glm::vec2 size = canvas->size();
        return UiRect{-size * 0.5f, size};
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->rect();
    return UiRect{};
}

UiRect GraphicRect(const Graphic& graphic) {
    const GameObject& object = graphic.gameObject();
    if (object.GetComponent<RectTransform>() != nullptr || object.GetComponent<Canvas>() != nullptr)
        return ObjectRect(object);
    if (const auto* picture = dynamic_cast<const Picture*>(&graphic)) {
        // With no layout rect the sprite's own size is used, centred on the origin: 64 x 32 starts
        // at (-32, -16).
        const glm::vec2 size{picture->sprite.rect.z, picture->sprite.rect.w};
        return UiRect{-size * 0.5f, size};
    }
    return UiRect{};
}

} // namespace engine
