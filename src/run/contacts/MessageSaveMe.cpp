/*
 * Runs the continue offer on a countdown. StartShowMessage fills in the texts and arms it, and
 * FixedUpdate drains the ring step by step. A timeout, a tap outside or the continue button then
 * closes it. All of them test mesShow first and clear it, so one offer gets one outcome.
 */
#include "run/contacts/MessageSaveMe.h"

#include "ui/main/ButtonStatus.h"

#include <string>

#include "core/Modules.h"
#include "core/runend/MessageBuyKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "core/runend/ContinuePrice.h"
#include "core/runend/DialogHelpers.h"

void MessageSaveMe::StartShowMessage() {
    // The video button stays greyed out in the offer.
    if (butShareVideo)
        if (auto* status = butShareVideo->GetComponent<ButtonStatus>()) status->Disable();
    dialog::SetText(textSaveMe.get(), dialog::Text(AllLanguages::playSaveMe));
    dialog::SetText(textButUpVideo.get(), dialog::Text(AllLanguages::menuUpVideo));
    dialog::SetText(totalTextKey.get(), std::to_string(Modules::totalKey));
    if (textKey) textKey->text = std::to_string(ContinuePrice(Modules::timeSaveMe));
    if (iconCooldown) iconCooldown->fillAmount = 1.0f;
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow) return;
    // With tunTime below totalTime the divisor is at least 1. At 50 of 250 steps the ring shows
    // 0.8; a length of 0 ends the offer on the first step.
    if (tunTime < totalTime) {
        ++tunTime;
        if (iconCooldown)
            iconCooldown->fillAmount = 1.0f - static_cast<float>(tunTime) / static_cast<float>(totalTime);
    }
    if (tunTime >= totalTime) EndOffer();
}

void MessageSaveMe::PanelOutsideClick() {
    // Only a standing offer can be declined: a second tap must not end the run twice.
    if (mesShow) EndOffer();
}

void MessageSaveMe::EndOffer() {
    mesShow = false;
    EndRunOrFirstBonus();
    gameObject().SetActive(false);
}

void MessageSaveMe::ButtonSaveMeClick() {
    if (!mesShow) return;
    dialog::PlayButtonSound();
    // A false result opens the key purchase box. The offer closes either way, without EndOffer, so
    // this button does not end the run itself.
    if (!Modules::HandleReborn()) {
        if (engine::GameObject* buyKeys = Modules::mesNotEnoughKey.get()) {
            buyKeys->SetActive(true);
            if (auto* message = buyKeys->GetComponent<MessageBuyKeys>()) message->StartShowMessage();
        }
    }
    dialog::Fire(&gameObject(), dialog::kTriggerClose);
    tunTime = 0;
    mesShow = false;
}

void MessageSaveMe::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add("StartShowMessage", &MessageSaveMe::StartShowMessage);
    table.Add("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick);
    table.Add("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
}

