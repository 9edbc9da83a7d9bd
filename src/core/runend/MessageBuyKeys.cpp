/*
 * Handles the answer to a refused continue. Apply retries the payment through
 * Modules::HandleReborn and, if the keys still fall short, takes the same path as Cancel, which
 * calls EndRunOrFirstBonus and then hides the dialog. StartShowMessage only passes the price and a
 * refresh request to the page and spends nothing.
 */
#include "core/runend/MessageBuyKeys.h"

#include "core/Modules.h"
#include "core/runend/ContinuePrice.h"
#include "core/runend/DialogHelpers.h"
#include "core/runend/SceneLookup.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

void EndRunOrFirstBonus() {
    if (Modules::bonusFirst >= 1) Modules::HandleGameOver();
    else Modules::ShowBonusFirst();
}

void MessageBuyKeys::StartShowMessage() {
    constexpr std::string_view kNeedKeys = "UpdateNeedKeys";
    engine::GameObject* page = nullptr;
    if (Modules::containMainGame) page = scene_lookup::FindAnswering(*Modules::containMainGame, kNeedKeys);
    // The main page's container is searched first; the whole world is the fallback when the
    // container is unset or holds no answering object.
    if (page == nullptr) page = scene_lookup::FindAnswering(world(), kNeedKeys);
    if (page == nullptr) return;
    page->SendMessage(kNeedKeys, ContinuePrice(Modules::timeSaveMe));
    page->SendMessage("UpdateKeys");
}

void MessageBuyKeys::ButtonCancel() {
    EndRunOrFirstBonus();
    gameObject().SetActive(false);
    dialog::PlayButtonSound();
}

void MessageBuyKeys::ButtonApply() {
    // HandleReborn takes the keys itself, and a false result means none were taken.
    if (Modules::HandleReborn()) {
        gameObject().SetActive(false);
        return;
    }
    ButtonCancel();
}

void MessageBuyKeys::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add("StartShowMessage", &MessageBuyKeys::StartShowMessage);
    table.Add("ButtonCancel", &MessageBuyKeys::ButtonCancel);
    table.Add("ButtonApply", &MessageBuyKeys::ButtonApply);
}
