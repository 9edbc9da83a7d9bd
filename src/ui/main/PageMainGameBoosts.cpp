// The main page's boost buttons: one per boost the player owns, made at the start of play.
#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "ui/main/ButtonItemBuy.h"
#include "ui/main/PageMainGame.h"

#include <vector>

// Turns the boost counts held in Modules into buttons on the main page. A count above zero leads
// to one call of CallButtonItemBuy, which copies the template into the container, fills in its
// code, icon and number, and opens it. The first place is at height 0, and the score booster moves
// to kSecondBoostY only when both boosts are owned, so counts of 0 and 3 put the lone booster in
// the first place. Nothing is cleared here, so a repeated call needs ReCreateButtonItemBuys, which
// empties the container first.
void PageMainGame::CreateButtonItemBuys() {
    const bool both = Modules::totalHeadStart > 0 && Modules::totalScoreBooster > 0;
    if (Modules::totalHeadStart > 0)
        CallButtonItemBuy(0.0f, 0.0f, Modules::iconHeadStart, Modules::totalHeadStart, kCodeHeadStart);
    if (Modules::totalScoreBooster > 0)
        CallButtonItemBuy(0.0f, both ? kSecondBoostY : 0.0f, Modules::iconScoreBooster,
                          Modules::totalScoreBooster, kCodeScoreBooster);
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::ReCreateButtonItemBuys() {
    if (engine::GameObject* container = Modules::containButtonBuy.get()) {
        // The loop runs over a copy, so it does not depend on the container's child list staying
        // unchanged while its buttons are switched off and destroyed.
        std::vector<engine::GameObject*> buttons(container->children().begin(), container->children().end());
        for (engine::GameObject* button : buttons) {
            // Out of the container at once, so the new buttons are the only ones the push finds.
            button->SetActive(false);
            world().Destroy(*button);
        }
    }
    CreateButtonItemBuys();
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const engine::Sprite& iconButton,
                                     int totalTime, std::string_view codeItem) {
    engine::GameObject* container = Modules::containButtonBuy.get();
    if (!panelShowBuyItems || container == nullptr) {
        LogOnce("the boost buttons have no template or container in the scene");
        return;
    }
    engine::GameObject& button = world().Instantiate(*panelShowBuyItems, container);
    button.transform().setLocalPosition({pointX, pointY, 0.0f});
    button.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Switched on explicitly, so the template itself may stay hidden in the scene.
    button.SetActive(true);
    if (auto* boost = button.GetComponent<ButtonItemBuy>()) boost->codeItem = std::string(codeItem);
    if (engine::GameObject* icon = button.FindDescendant("Icon"))
        if (auto* picture = icon->GetComponent<engine::Picture>()) picture->sprite = iconButton;
    if (engine::GameObject* number = button.FindDescendant("Number"))
        if (auto* label = number->GetComponent<engine::Label>()) label->text = std::to_string(totalTime);
    // Fired last, when the code, icon and number are already in place, so the button does not open
    // with the template's contents.
    dialog::Fire(&button, dialog::kTriggerOpen);
}
