#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Where interface elements are, shared by the drawing and the pointer's hit test.

// The nearest enabled canvas at or above the object, or null.
Canvas* CanvasOf(const GameObject& object);
// From an element's own space to its canvas's space.
glm::mat4 ElementToCanvas(const GameObject& element, const Canvas& canvas);
// A point of the canvas's space in the element's own space (where its rectangle is).
glm::vec2 CanvasToElement(const GameObject& element, const Canvas& canvas, glm::vec2 canvasPoint);
// The rectangle a graphic covers in its own space: its RectTransform's; without one, its sprite's size
// (pictures) or nothing (labels), centred on its position.
UiRect GraphicRect(const Graphic& graphic);
// The rectangle of an object that has a RectTransform, or of the canvas; an empty one otherwise.
UiRect ObjectRect(const GameObject& object);

} // namespace engine
