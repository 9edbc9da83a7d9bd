#include "platform/ui/Button.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

glm::vec4 Button::tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A binding may hide or destroy the button: the list is copied first.
    const std::vector<PersistentCall> calls = onClick;
    for (const PersistentCall& call : calls) call.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) { pressed_ = true; }
void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }
void Button::OnPointerClick(const PointerEventData&) { Click(); }
bool Button::Receptive() const { return interactable && isActiveAndEnabled(); }
void Button::OnDisable() { pressed_ = false; }

glm::vec4 TintOf(const Graphic& graphic) {
    // Asked for every graphic drawn each frame: a walk over the components, with no list made.
    for (const Component* component : graphic.gameObject().components()) {
        const auto* button = dynamic_cast<const Button*>(component);
        if (button != nullptr && !button->destroyRequested() && button->targetGraphic.get() == &graphic &&
            button->enabled())
            return button->tint();
    }
    return glm::vec4(1.0f);
}

} // namespace engine
