#pragma once

#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/object/Handle.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class Component;
class Input;
class UiWorld;
struct PointerEvent;

// Follows each finger from down to up and tells the handlers (see PointerHandler): who was pressed,
// whether a drag began and who took it. Owned by the UiWorld.
class PointerDispatch {
public:
    // Screen pixels a finger must move from where it went down before a drag begins (scaled with the
    // screen from 480 x 800).
    static constexpr float kDragThreshold = 10.0f;

    explicit PointerDispatch(UiWorld& ui) : ui_(&ui) {}

    void Dispatch(const Input& input);
    // True while some finger's press is held on a handler.
    bool AnyPress() const { return !presses_.empty(); }

private:
    struct Press {
        Handle<Component> pressed; // the handler the finger went down on (a component)
        Handle<Component> dragger; // the handler that took the drag, once one began
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool dragging = false;
    };
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event);
    void Held();

    UiWorld* ui_;
    std::unordered_map<int, Press> presses_;
};

} // namespace engine
