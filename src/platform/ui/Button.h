#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class Graphic;

// A button: a click on it (down and up over it, no drag taken elsewhere) calls its onClick bindings in
// order, while it is interactable. Its target graphic is tinted by the state it is in: normal, pressed
// (a finger is down on it) or disabled (not interactable); the tint multiplies the graphic's own colour
// as it is drawn, so game code may set the colour freely. A plain component: it runs no code per frame.
class Button final : public Component, public PointerHandler {
public:
    ENGINE_CLONEABLE(Button)
    Button() = default;
    Button(const Button& other) = default;

    bool interactable = true;
    Handle<Graphic> targetGraphic; // tinted; none: nothing is tinted
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<PersistentCall> onClick;

    // The tint of its target graphic now.
    glm::vec4 tint() const;
    bool pressed() const { return pressed_; }
    // What a click does (tests and the autopilot's taps go through the pointer instead).
    void Click();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    bool Receptive() const override;

private:
    void OnDisable() override;
    bool pressed_ = false;
};

// The tint a graphic is drawn with: its button's when it is the target graphic of a Button on its own
// object, else white.
glm::vec4 TintOf(const Graphic& graphic);

} // namespace engine
