/*
 * Carries the settings held in Modules to the dialog's labels and back. StartShowMessage paints
 * everything from the stored values; after that each toggle flips one value, repaints its own
 * label through the same int-to-text helper and ends in SaveAndClick. The slider saves without a
 * click, while the language, quit and close handlers click without saving. DeclareMethods
 * registers the handlers under the names by which they are called. OnEnable and Update share
 * shownFrame_, so the moment of showing decides which back key press may close the dialog.
 */
#include "ui/dialogs/MessageSetting.h"

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "lang/selection/MessageListLanguage.h"
#include "platform/config/AppConfig.h"
#include "platform/device/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "ui/dialogs/DialogSteps.h"
#include "ui/main/PageMainGame.h"

#include <cmath>
#include <cstddef>

namespace {

using dialog_steps::Relabel;

constexpr float kSliderScale = 100.0f; // the slider runs 0 to 1, the setting 0 to 100

// Only 1 reads as on. Any other stored value, such as 2 or -1, shows as off, which agrees with the
// toggles: they turn everything but 1 into 1.
const AllLanguages::Table& OnOff(int value) {
    return value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff;
}

// The number counts how far the effects are reduced, so the scale runs backwards: 0 is the fullest
// level and 2 the lowest.
const AllLanguages::Table& EffectLevel(int value) {
    switch (value) {
    case 2:
        return AllLanguages::menuLow;
    case 1:
        return AllLanguages::menuMedium;
    // 0 lands here, and so does a value outside 0 to 2; from either, ButtonReducedEffects moves on
    // to 2 (Low).
    default:
        return AllLanguages::menuHigh;
    }
}

const AllLanguages::Table& Competitor(int value) {
    return value == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend;
}

// A value label: the title font and the value's text, both in the current language.
void ShowValue(const engine::Handle<engine::Label>& label, const AllLanguages::Table& value) {
    Relabel(label, value, AllLanguages::listFontLangA);
}

// Every row ends the same way: all settings written, then the click, so the click follows the new
// sound-effects setting.
void SaveAndClick() {
    Modules::SaveSettingValue();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

} // namespace

// Assigns no setting itself, so running it again just repaints the dialog, for example after the
// language has changed.
void MessageSetting::StartShowMessage() {
    // An index outside the icon list leaves the flag's picture as it was. The sign is tested
    // before the cast, because -1 as a size_t would be a huge number.
    const int l = Modules::indexLanguage;
    // 1. The current language's flag.
    if (engine::Picture* flag = iconFlag.get())
        if (l >= 0 && static_cast<std::size_t>(l) < AllLanguages::listIconLang.size())
            flag->sprite = AllLanguages::listIconLang[static_cast<std::size_t>(l)];
    // 2. The captions.
    const auto& a = AllLanguages::listFontLangA;
    Relabel(textTitle, AllLanguages::menuSetting, a);
    Relabel(textLanguage, AllLanguages::menuLanguage, a);
    Relabel(textBGMusic, AllLanguages::menuBGMusic, a);
    Relabel(textAGMusic, AllLanguages::menuActionSound, a);
    Relabel(textLevelEffect, AllLanguages::menuLevelEffect, a);
    Relabel(textSkyEffect, AllLanguages::menuSkyEffect, a);
    Relabel(textSensitivity, AllLanguages::menuSensitivity, a);
    Relabel(textCompetitor, AllLanguages::menuCompititor, a);
    Relabel(textCurvedWorld, AllLanguages::menuCurvedWorld, a);
    Relabel(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy, a);
    Relabel(textButtonQuitGame, AllLanguages::menuQuitGame, a);
    // 3. The values.
    ShowValue(valueLanguage, AllLanguages::listLangShort);
    // The click handlers use these same helpers, so a value reads the same on opening as after a
    // press.
    ShowValue(valueVolumeBG, OnOff(Modules::volumeBackground));
    ShowValue(valueVolumeAT, OnOff(Modules::volumeAction));
    ShowValue(valueReducedEffect, EffectLevel(Modules::reducedEffect));
    ShowValue(valueSkyEffect, OnOff(Modules::skyEffect));
    ShowValue(valueCountryEnemy, Competitor(Modules::countryEnemy));
    ShowValue(valueCurvedWorld, OnOff(Modules::curvedWorld));
    // 4. The slider shows the stored sensitivity; showing it is no change by the player, so nothing saves.
    if (engine::Slider* slider = sliderSensitivity.get())
        slider->SetValue(static_cast<float>(Modules::valueSensitivity) / kSliderScale, false);
}

// No setting changes here, so the click comes first and sounds even when there is no list to open.
void MessageSetting::ButtonLanguageClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::GameObject* list = listLanguages.get();
    if (list == nullptr) {
        engine::Log::Warning("the settings dialog has no language list to open");
        return;
    }
    // The list is opened, then told by name to fill itself, so this class needs only the method's
    // name and not the list's component.
    dialog::Open(list);
    list->SendMessage(MessageListLanguage::kStartShowMessageMethod);
}

void MessageSetting::ButtonVolumeBGClick() {
    // 1 becomes 0 and everything else becomes 1, so a stray stored value is back in range after
    // one press.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    ShowValue(valueVolumeBG, OnOff(Modules::volumeBackground));
    // The music starts again on the main camera at the new volume: off is silent at once.
    if (PageMainGame* page = PageMainGame::Find())
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, page->gameObjectHandle());
    else
        engine::Log::Warning("no main page on the main camera: the music keeps its volume until it restarts");
    // Runs whether or not the page was found: the new setting is kept even when the music could
    // not be restarted.
    SaveAndClick();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    ShowValue(valueVolumeAT, OnOff(Modules::volumeAction));
    SaveAndClick();
}

void MessageSetting::ButtonReducedEffects() {
    // Low (2) → Medium (1) → High (0) → Low.
    Modules::reducedEffect = Modules::reducedEffect == 2 ? 1 : Modules::reducedEffect == 1 ? 0 : 2;
    ShowValue(valueReducedEffect, EffectLevel(Modules::reducedEffect));
    SaveAndClick();
}

// The reverse of step 4 in StartShowMessage: a stored 74 is shown as 0.74 and read back as 74.
// Rounding matters between whole steps: 0.736 gives 73.6 and is stored as 74, where a plain cast
// would store 73.
void MessageSetting::SliderSensitivity() {
    const engine::Slider* slider = sliderSensitivity.get();
    if (slider == nullptr) return;
    Modules::valueSensitivity = static_cast<int>(std::lround(slider->value() * kSliderScale));
    // Has to follow the assignment, because the page computes its swipe thresholds from
    // Modules::valueSensitivity.
    Modules::UpdateValueSensitivity();
    // Saves directly instead of through SaveAndClick: a drag changes the value many times and
    // would otherwise click at every step.
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    // Used the next time the opponents are chosen, at the next game reset.
    Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;
    ShowValue(valueCountryEnemy, Competitor(Modules::countryEnemy));
    SaveAndClick();
}

// The label, the bend's object and the saved setting all follow the value flipped first. Without a
// bend object only the switching is skipped.
void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    ShowValue(valueCurvedWorld, OnOff(Modules::curvedWorld));
    // The bend stops or resumes at once.
    if (engine::GameObject* bend = curvedWorld.get()) bend->SetActive(Modules::curvedWorld == 1);
    SaveAndClick();
}

void MessageSetting::ButtonPrivacyPolicy() {
    const engine::AppConfig* config = engine::Engine::services().config;
    const std::string address =
        config != nullptr ? config->Get(engine::AppConfig::kPrivacyPage) : std::string();
    // A missing config service and an unset page both arrive here as an empty string, so one test
    // covers both.
    if (address.empty()) {
        if (!privacyUnsetLogged_)
            engine::Log::Info(std::string("no privacy page is set (") +
                              std::string(engine::AppConfig::kPrivacyPage) + "): the button opens nothing");
        // The flag belongs to this dialog object and is not reset on showing, so reopening the
        // dialog does not log the line again.
        privacyUnsetLogged_ = true;
        return;
    }
    engine::DeviceServices* device = engine::Engine::services().device;
    if (device == nullptr) {
        engine::Log::Warning("no device services: the privacy page cannot open");
        return;
    }
    device->OpenUrl(address);
}

// Nothing is saved before quitting: each handler that changes a setting has already written it.
void MessageSetting::ButtonQuitGame() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::DeviceServices* device = engine::Engine::services().device;
    if (device == nullptr) {
        engine::Log::Warning("no device services: the game cannot quit from the settings");
        return;
    }
    device->Quit();
}

void MessageSetting::ButtonCloseMessage() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    dialog::Close(&gameObject());
}

// Runs at each showing, so the recorded frame belongs to the current opening and not to the first
// one.
void MessageSetting::OnEnable() {
    shownFrame_ = dialog_steps::CurrentFrame(*this);
}

void MessageSetting::Update() {
    // Over the language list the back key is the list's.
    if (dialog_steps::Shown(listLanguages)) return;
    if (dialog_steps::BackPressed(*this, shownFrame_)) ButtonCloseMessage();
}

// A new control needs a row here as well as its method, since calls by name are resolved through
// this table.
void MessageSetting::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kStartShowMessageMethod, &MessageSetting::StartShowMessage);
    table.Add(kButtonLanguageClickMethod, &MessageSetting::ButtonLanguageClick);
    table.Add(kButtonVolumeBGClickMethod, &MessageSetting::ButtonVolumeBGClick);
    table.Add(kButtonVolumeATClickMethod, &MessageSetting::ButtonVolumeATClick);
    table.Add(kButtonReducedEffectsMethod, &MessageSetting::ButtonReducedEffects);
    table.Add(kSliderSensitivityMethod, &MessageSetting::SliderSensitivity);
    table.Add(kButtonCountryEnemyMethod, &MessageSetting::ButtonCountryEnemy);
    table.Add(kButtonCurvedWorldMethod, &MessageSetting::ButtonCurvedWorld);
    table.Add(kButtonPrivacyPolicyMethod, &MessageSetting::ButtonPrivacyPolicy);
    table.Add(kButtonQuitGameMethod, &MessageSetting::ButtonQuitGame);
    table.Add(kButtonCloseMessageMethod, &MessageSetting::ButtonCloseMessage);
}
