#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <string_view>

namespace engine {
class Label;
class Picture;
class Slider;
} // namespace engine

// The settings dialog: language, music, sound effects, effects level, the sky effect (shown only), swipe
// sensitivity, the kind of opponents, world bending, the privacy page and quitting. Each row changes its
// hub value, shows the new value, saves every setting and only then clicks, so turning the sound effects
// off is silent and turning them on clicks. Closing saves nothing more.
class MessageSetting final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageSetting)
    // Methods the dialog's controls and other screens call by name.
    static constexpr std::string_view kStartShowMessageMethod = "StartShowMessage";
    static constexpr std::string_view kButtonLanguageClickMethod = "ButtonLanguageClick";
    static constexpr std::string_view kButtonVolumeBGClickMethod = "ButtonVolumeBGClick";
    static constexpr std::string_view kButtonVolumeATClickMethod = "ButtonVolumeATClick";
    static constexpr std::string_view kButtonReducedEffectsMethod = "ButtonReducedEffects";
    static constexpr std::string_view kSliderSensitivityMethod = "SliderSensitivity";
    static constexpr std::string_view kButtonCountryEnemyMethod = "ButtonCountryEnemy";
    static constexpr std::string_view kButtonCurvedWorldMethod = "ButtonCurvedWorld";
    static constexpr std::string_view kButtonPrivacyPolicyMethod = "ButtonPrivacyPolicy";
    static constexpr std::string_view kButtonQuitGameMethod = "ButtonQuitGame";
    static constexpr std::string_view kButtonCloseMessageMethod = "ButtonCloseMessage";

    // The rows' values and the current language's flag.
    engine::Handle<engine::Label> valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect,
        valueCountryEnemy, valueCurvedWorld;
    engine::Handle<engine::Picture> iconFlag;
    engine::Handle<engine::Slider> sliderSensitivity; // 0 to 1
    engine::Handle<engine::GameObject> listLanguages; // the language list dialog
    engine::Handle<engine::GameObject> curvedWorld;   // the world bend's object, switched with its row
    // The captions.
    engine::Handle<engine::Label> textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect,
        textSensitivity, textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;

    // Fills the dialog in the current language from the hub's settings.
    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    // On each change of the slider's value.
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    // The close button, and the back key while the dialog is shown.
    void ButtonCloseMessage();

    void OnEnable() override;
    void Update() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    // The frame the dialog was shown in: the back key press that opened it does not also close it.
    long long shownFrame_ = -1;
    bool privacyUnsetLogged_ = false; // an unset privacy page is said once
};
