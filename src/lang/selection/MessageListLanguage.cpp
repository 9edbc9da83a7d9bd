#include "lang/selection/MessageListLanguage.h"

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "lang/selection/ButtonLanguage.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "ui/dialogs/DialogSteps.h"
#include "ui/dialogs/MessagePauseGame.h"
#include "ui/dialogs/MessageSetting.h"
#include "ui/main/PageMainGame.h"

#include <cstddef>
#include <string>

namespace {

// A row shows language i: its flag when there is one, its name in its own face, and its choice.
void FillRow(engine::GameObject& row, int i, engine::GameObject& listBox) {
    const auto index = static_cast<std::size_t>(i);
    if (engine::GameObject* avatar = row.FindDescendant(MessageListLanguage::kRowFlagName))
        if (auto* flag = avatar->GetComponent<engine::Picture>();
            flag != nullptr && index < AllLanguages::listIconLang.size())
            flag->sprite = AllLanguages::listIconLang[index];
    if (engine::GameObject* name = row.FindDescendant(MessageListLanguage::kRowLabelName))
        if (auto* label = name->GetComponent<engine::Label>()) {
            label->font = dialog_steps::FontAt(AllLanguages::listFontLangA, i);
            label->text = AllLanguages::listLanguage[index];
        }
    if (auto* button = row.GetComponentInChildren<ButtonLanguage>(true)) {
        button->indexLang = i;
        button->listLanguageBox = listBox.handle();
    } else {
        engine::Log::Warning("a language row has no ButtonLanguage: picking it changes nothing");
    }
}

} // namespace

void MessageListLanguage::StartShowMessage() {
    // 1. The title.
    dialog_steps::Relabel(textTitle, AllLanguages::menuLanguage, AllLanguages::listFontLangA);

    engine::GameObject* content = contentList.get();
    if (content == nullptr) {
        engine::Log::Warning("the language list has no content: no language can be picked");
        return;
    }
    engine::GameObject* item = content->FindChild(kRowName);
    if (item == nullptr) {
        engine::Log::Warning("the language list has no row template \"Item\": no language can be picked");
        return;
    }
    // 2. The rows of the last showing go; the template stays.
    for (engine::GameObject* child : content->children().snapshot())
        if (child != item && !child->destroyRequested()) world().Destroy(*child);
    // 3. One row per offered language: the template serves the first, a copy each later one.
    bool templateUsed = false;
    for (int i = 0; i < AllLanguages::kLanguageCount; ++i) {
        if (!AllLanguages::listSupport[static_cast<std::size_t>(i)]) continue;
        engine::GameObject* row = item;
        if (templateUsed) row = &world().Instantiate(*item, content);
        templateUsed = true;
        row->SetActive(true);
        FillRow(*row, i, gameObject());
    }
    // With no language offered there is nothing to pick: the template does not stand for one.
    if (!templateUsed) item->SetActive(false);
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    if (indexLang < 0 || indexLang >= AllLanguages::kLanguageCount) {
        engine::Log::Warning("a language row names no language (" + std::to_string(indexLang) +
                             "): nothing changes");
        return;
    }
    // 1. Chosen and saved at once.
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    // 2. The screens on show relabel now: the settings (shown again), the pause dialog and the main page.
    if (engine::GameObject* settings = settingBox.get()) {
        if (!settings->activeInHierarchy()) dialog::Open(settings);
        if (auto* setting = settings->GetComponent<MessageSetting>()) setting->StartShowMessage();
    }
    if (engine::GameObject* pause = pauseBox.get())
        if (auto* pauseDialog = pause->GetComponent<MessagePauseGame>()) pauseDialog->UpdateLanguages();
    if (PageMainGame* page = PageMainGame::Find()) page->ChangeAllLanguage();
    // 3.
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    dialog::Close(&gameObject());
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::OnEnable() {
    shownFrame_ = dialog_steps::CurrentFrame(*this);
}

void MessageListLanguage::Update() {
    if (dialog_steps::BackPressed(*this, shownFrame_)) CloseListLanguage();
}

void MessageListLanguage::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kStartShowMessageMethod, &MessageListLanguage::StartShowMessage);
    table.Add(kChangeLanguageMethod, &MessageListLanguage::ChangeLanguage);
    table.Add(kCloseListLanguageMethod, &MessageListLanguage::CloseListLanguage);
}
