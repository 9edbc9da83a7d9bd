#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <string_view>

namespace engine {
class Label;
} // namespace engine

// The language list, opened from the settings dialog: one row per offered language, its flag and its
// name written in its own face. Picking a row switches the interface at once: the settings dialog, the
// pause dialog and the main page relabel; every other screen relabels the next time it opens.
class MessageListLanguage final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageListLanguage)
    static constexpr std::string_view kStartShowMessageMethod = "StartShowMessage";
    static constexpr std::string_view kChangeLanguageMethod = "ChangeLanguage";
    static constexpr std::string_view kCloseListLanguageMethod = "CloseListLanguage";
    // The row template under contentList, and its parts.
    static constexpr std::string_view kRowName = "Item";
    static constexpr std::string_view kRowFlagName = "Avatar";
    static constexpr std::string_view kRowLabelName = "Name";

    engine::Handle<engine::GameObject> settingBox;  // the settings dialog
    engine::Handle<engine::GameObject> pauseBox;    // the pause dialog
    engine::Handle<engine::GameObject> contentList; // the rows' container, holding the template "Item"
    engine::Handle<engine::Label> textTitle;

    // Rebuilds the rows from the template and titles the dialog.
    void StartShowMessage();
    // A row's choice: saved at once, then the shown screens relabel and the list closes.
    void ChangeLanguage(int indexLang);
    // Also the back key while the list is shown.
    void CloseListLanguage();

    void OnEnable() override;
    void Update() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    long long shownFrame_ = -1; // the frame the list was shown in, see MessageSetting
};
