#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <string_view>

// One row of the language list: its click calls "ChangeLanguage" by name on the list's dialog with the
// row's language.
class ButtonLanguage final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ButtonLanguage)
    static constexpr std::string_view kClickButtonMethod = "ClickButton";

    int indexLang = 0;
    engine::Handle<engine::GameObject> listLanguageBox;

    void ClickButton();

    void DeclareMethods(engine::MethodTable& table) override;
};
