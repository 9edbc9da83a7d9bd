#include "lang/selection/ButtonLanguage.h"

#include "lang/selection/MessageListLanguage.h"
#include "platform/log/Log.h"

void ButtonLanguage::ClickButton() {
    engine::GameObject* box = listLanguageBox.get();
    if (box == nullptr) {
        engine::Log::Warning("a language row has no list to tell: picking it changes nothing");
        return;
    }
    // By name, as the row's template knows the list only as an object; a miss is logged by the engine.
    box->SendMessage(MessageListLanguage::kChangeLanguageMethod, indexLang);
}

void ButtonLanguage::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kClickButtonMethod, &ButtonLanguage::ClickButton);
}
