#include "ui/dialogs/MessagePauseGame.h"

#include "core/behaviours/MessageTimeCount.h"
#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "ui/dialogs/DialogSteps.h"
#include "ui/main/ButtonStatus.h"
#include "ui/main/PageMainGame.h"

void MessagePauseGame::ShowMessageBox() {
    // The video button is always shown disabled; the hub has no share-video state to set yet, so the
    // dialog greys it itself.
    if (engine::GameObject* video = butShareVideo.get())
        if (auto* status = video->GetComponent<ButtonStatus>()) status->Disable();
    UpdateLanguages();
    // Movement, physics and timed calls of the whole game stand still until the clock runs again.
    world().clock().setTimeScale(0.0f);
}

void MessagePauseGame::UpdateLanguages() {
    const auto& a = AllLanguages::listFontLangA;
    dialog_steps::Relabel(textSetting, AllLanguages::playSetting, a);
    dialog_steps::Relabel(textGoHome, AllLanguages::playGoHome, a);
    dialog_steps::Relabel(textButUpVideo, AllLanguages::menuUpVideo, a);
}

void MessagePauseGame::ButtonCloseClick() {
    dialog::Close(&gameObject());
    engine::GameObject* countdown = countTimeResume.get();
    if (countdown == nullptr) {
        // With nothing to count the run down, it goes on at once rather than staying frozen.
        engine::Log::Warning("the pause dialog has no resume countdown: the run goes on at once");
        world().clock().setTimeScale(1.0f);
    } else {
        dialog::Open(countdown);
        if (auto* count = countdown->GetComponent<MessageTimeCount>()) {
            count->effectTimeShow = effectCount;
            count->StartCount();
        } else {
            engine::Log::Warning("the resume countdown has no MessageTimeCount: the run goes on at once");
            world().clock().setTimeScale(1.0f);
        }
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
    // 1. An interstitial advert may be due.
    Modules::CheckShowAds();
    // 2.
    world().clock().setTimeScale(1.0f);
    // 3. The next run continues from the track position reached.
    Modules::UpdateIndexRunTerrain();
    // 4. A better score is the new best.
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    // 5. The run's coins are banked; no results page.
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    // 6.
    gameObject().SetActive(false);
    // 7.
    Modules::autoTapPlay = false;
    // 8. The main page rebuilds the menu.
    if (PageMainGame* page = PageMainGame::Find())
        page->ResetGame();
    else
        engine::Log::Warning("no main page on the main camera: the menu is not rebuilt after the pause");
}

void MessagePauseGame::OnEnable() {
    shownFrame_ = dialog_steps::CurrentFrame(*this);
}

void MessagePauseGame::Update() {
    // The settings (and their language list) can open over the pause: the back key is theirs then.
    if (const PageMainGame* page = PageMainGame::Find())
        if (dialog_steps::Shown(page->mesSetting) || dialog_steps::Shown(page->listLanguageBox)) return;
    if (dialog_steps::BackPressed(*this, shownFrame_)) ButtonCloseClick();
}

void MessagePauseGame::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kShowMessageBoxMethod, &MessagePauseGame::ShowMessageBox);
    table.Add(kUpdateLanguagesMethod, &MessagePauseGame::UpdateLanguages);
    table.Add(kButtonCloseClickMethod, &MessagePauseGame::ButtonCloseClick);
    table.Add(kButtonHomeClickMethod, &MessagePauseGame::ButtonHomeClick);
}
