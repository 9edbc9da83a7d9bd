/*
 * Both public calls hand a state and two colours to Apply, which writes them straight to the UI
 * parts.
 */
#include "ui/main/ButtonStatus.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

void ButtonStatus::Enable() {
    Apply(true, enableColorBackground, enableColorText);
}

void ButtonStatus::Disable() {
    Apply(false, disableColorBackground, disableColorText);
}

// The icon takes the text's colour, not the background's. A part that is missing is skipped and
// the others still change.
void ButtonStatus::Apply(bool interactable, const glm::vec4& background, const glm::vec4& text) {
    engine::Button* button = myButton ? myButton.get() : gameObject().GetComponent<engine::Button>();
    if (button != nullptr) button->interactable = interactable;
    if (myBackground) myBackground->color = background;
    if (myText) myText->color = text;
    if (myIcon) myIcon->color = text;
}
