/*
 * Labels the rating dialog in the current language and handles its buttons and the back key. The
 * rate button asks the device for the store page and saves that it was used, then closes the
 * dialog by the same path as the close button and the back key. OnEnable notes the frame that
 * Update compares against before it accepts a back press.
 */
#include "ui/dialogs/MessageRate.h"

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/device/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "ui/dialogs/DialogSteps.h"

#include <string>

void MessageRate::StartShowMessage() {
    dialog_steps::Relabel(textTitle, AllLanguages::menuRate, AllLanguages::listFontLangA);
    dialog_steps::Relabel(textButton, AllLanguages::menuButtonRate, AllLanguages::listFontLangA);
    dialog_steps::Relabel(textNote, AllLanguages::menuNoteRate, AllLanguages::listFontLangB);
}

void MessageRate::ButtonRateClick() {
    engine::DeviceServices* device = engine::Engine::services().device;
    if (Modules::linkChange.empty() || device == nullptr) {
        // Without the asset host the store page cannot be looked up: the player has not been to the store,
        // so the request stays.
        if (!storeUnsetLogged_)
            engine::Log::Info(Modules::linkChange.empty() ? "no asset host is set: the store page cannot open"
                                                          : "no device services: the store page cannot open");
        // Set on each such click, so the reason is logged only the first time.
        storeUnsetLogged_ = true;
    } else {
        device->OpenUrl(Modules::linkChange + std::string(Modules::linkStoreGame));
        // Stored once the page is requested; it does not tell whether a rating was given.
        Modules::clickRate = 1;
        Modules::SaveRateGame();
    }
    // Runs on both branches, so the dialog closes even when no page could be opened.
    ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
    dialog::Close(&gameObject());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageRate::OnEnable() {
    shownFrame_ = dialog_steps::CurrentFrame(*this);
}

void MessageRate::Update() {
    if (dialog_steps::BackPressed(*this, shownFrame_)) ButtonCloseClick();
}

void MessageRate::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kStartShowMessageMethod, &MessageRate::StartShowMessage);
    table.Add(kButtonRateClickMethod, &MessageRate::ButtonRateClick);
    table.Add(kButtonCloseClickMethod, &MessageRate::ButtonCloseClick);
}
