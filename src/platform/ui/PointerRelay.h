#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class Behaviour;

// Passes the pointer events its element receives to a behaviour's methods by name: the swipe surface of
// the main page lies under the buttons and calls "InputButtonDown", "InputButtonStay" and
// "InputButtonUp" on the page. Before each call the receiver can read the event's finger and position
// from lastEvent(). An empty method name is not called.
class PointerRelay final : public Component, public PointerHandler {
public:
    ENGINE_CLONEABLE(PointerRelay)
    Handle<Behaviour> receiver;
    std::string downMethod;
    std::string heldMethod;
    std::string upMethod;
    std::string clickMethod;

    const PointerEventData& lastEvent() const { return last_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerHeld(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    bool Receptive() const override;

private:
    void Relay(const std::string& method, const PointerEventData& event);
    PointerEventData last_;
};

} // namespace engine
