#pragma once

#include <memory>
#include <string_view>

#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

// Small steps every dialog of the continue and run end takes.
namespace dialog {

// The current language's title font, or none while the fonts are not handed over yet.
inline std::shared_ptr<const engine::Font> FontA() {
    const auto& fonts = AllLanguages::listFontLangA;
    const int index = Modules::indexLanguage;
    return index >= 0 && static_cast<std::size_t>(index) < fonts.size() ? fonts[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

// The current language's entry of a text table.
inline const std::string& Text(const AllLanguages::Table& table) {
    const int index = Modules::indexLanguage;
    return index >= 0 && index < AllLanguages::kLanguageCount ? table[static_cast<std::size_t>(index)] : table[0];
}

inline void SetText(engine::Label* label, const std::string& text) {
    if (label == nullptr) return;
    label->text = text;
    if (auto font = FontA()) label->font = std::move(font);
}

inline void PlayButtonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

} // namespace dialog
