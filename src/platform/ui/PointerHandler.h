#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// What a pointer event says: which finger (the mouse is finger 0), where it is now and where it went
// down, in screen pixels ((0, 0) at the lower left) and in the receiving canvas's space, and how far it
// moved since the last event.
struct PointerEventData {
    int fingerId = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 pressScreenPosition{0.0f};
    glm::vec2 delta{0.0f};          // screen pixels since the last event of this finger
    glm::vec2 canvasPosition{0.0f}; // in the canvas the element belongs to
    float canvasScale = 1.0f;       // screen pixels per canvas unit
    GameObject* pressTarget = nullptr;
    bool dragging = false; // the finger has moved past the drag threshold since it went down
};

// A component that hears pointer events: the topmost raycast target under a finger passes them to the
// nearest enabled handler at or above it. Down starts a press on the handler; Held comes every frame
// the finger stays down (wherever it is); Up when it lifts; Click when it lifts over the same handler
// without a drag having gone to someone else. A drag (past the threshold) goes to the nearest handler
// at or above the pressed one that WantsDrag(): a scroll list under its buttons takes the drag and the
// button's click is called off. Implemented next to Component in the classes that hear pointers.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerHeld(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // Whether it hears pointers now (enabled, active, interactable).
    virtual bool Receptive() const = 0;

protected:
    ~PointerHandler() = default;
};

} // namespace engine
