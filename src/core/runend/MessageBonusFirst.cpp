/*
 * Handles the close button of the first-run bonus dialog: it hides the dialog, hands over to
 * Modules::HandleGameOver and plays the button sound.
 */
#include "core/runend/MessageBonusFirst.h"

#include "core/Modules.h"
#include "core/runend/DialogHelpers.h"
#include "platform/object/GameObject.h"

void MessageBonusFirst::ButtonCloseBox() {
    gameObject().SetActive(false);
    Modules::HandleGameOver();
    dialog::PlayButtonSound();
}

void MessageBonusFirst::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
}
