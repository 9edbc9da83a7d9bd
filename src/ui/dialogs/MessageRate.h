#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <string_view>

namespace engine {
class Label;
} // namespace engine

// The request to rate the game: its button opens the game's store page and stops the automatic request
// for good; closing it leaves the request to come back at a later start.
class MessageRate final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageRate)
    static constexpr std::string_view kStartShowMessageMethod = "StartShowMessage";
    static constexpr std::string_view kButtonRateClickMethod = "ButtonRateClick";
    static constexpr std::string_view kButtonCloseClickMethod = "ButtonCloseClick";

    engine::Handle<engine::Label> textTitle, textNote, textButton;

    void StartShowMessage();
    void ButtonRateClick();
    // Also the back key while the dialog is shown.
    void ButtonCloseClick();

    void OnEnable() override;
    void Update() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    long long shownFrame_ = -1; // the frame the dialog was shown in, see MessageSetting
    bool storeUnsetLogged_ = false;   // a store page that cannot open is said once
};
