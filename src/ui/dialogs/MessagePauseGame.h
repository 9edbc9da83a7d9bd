#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <string_view>

namespace engine {
class Label;
} // namespace engine

// The pause dialog of a run: the game's clock stands still while it is up. Resume closes it and counts
// down before play goes on; Home ends the run, banks its coins and best score and rebuilds the menu. Its
// settings button is wired in the scene to the main page's; its video button is always shown disabled.
class MessagePauseGame final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessagePauseGame)
    static constexpr std::string_view kShowMessageBoxMethod = "ShowMessageBox";
    static constexpr std::string_view kUpdateLanguagesMethod = "UpdateLanguages";
    static constexpr std::string_view kButtonCloseClickMethod = "ButtonCloseClick";
    static constexpr std::string_view kButtonHomeClickMethod = "ButtonHomeClick";

    engine::Handle<engine::GameObject> countTimeResume; // the resume countdown, with its MessageTimeCount
    engine::Handle<engine::GameObject> effectCount;     // the counting number's template
    engine::Handle<engine::GameObject> butShareVideo;   // the video button
    engine::Handle<engine::Label> textSetting, textGoHome, textButUpVideo;

    // Freezes the game and fills the dialog.
    void ShowMessageBox();
    void UpdateLanguages();
    // Resume: the dialog closes and the countdown restores play. Also the back key while it is shown.
    void ButtonCloseClick();
    // Give up the run and go back to the menu.
    void ButtonHomeClick();

    void OnEnable() override;
    void Update() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    long long shownFrame_ = -1; // the frame the dialog was shown in, see MessageSetting
};
