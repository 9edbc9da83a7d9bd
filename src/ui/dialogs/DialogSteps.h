#pragma once

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/animation/Animator.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "platform/object/World.h"
#include "platform/ui/DialogMotion.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Small steps the menu's dialogs (settings, pause, rating, the language list) share: relabelling in a
// language, and the back key that closes the dialog it is pressed over.
namespace dialog_steps {

using FontList = std::vector<std::shared_ptr<const engine::Font>>;

// The font of a language from a per-language list, or none while the fonts are not handed over yet.
inline std::shared_ptr<const engine::Font> FontAt(const FontList& fonts, int language) {
    return language >= 0 && static_cast<std::size_t>(language) < fonts.size()
               ? fonts[static_cast<std::size_t>(language)]
               : nullptr;
}

// A table's entry in a language (the first entry for a language out of range).
inline const std::string& TextAt(const AllLanguages::Table& table, int language) {
    return language >= 0 && language < AllLanguages::kLanguageCount
               ? table[static_cast<std::size_t>(language)]
               : table[0];
}

// A label takes the current language's font from the list and the table's text in that language.
inline void Relabel(const engine::Handle<engine::Label>& label, const AllLanguages::Table& table,
                    const FontList& fonts) {
    engine::Label* target = label.get();
    if (target == nullptr) return;
    target->font = FontAt(fonts, Modules::indexLanguage);
    target->text = TextAt(table, Modules::indexLanguage);
}

inline bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o != nullptr && o->activeInHierarchy();
}

// The frame a dialog is shown in, for BackPressed.
inline long long CurrentFrame(const engine::Behaviour& dialog) {
    return static_cast<long long>(dialog.world().clock().frameCount());
}

// The back key was pressed this frame over a dialog shown since an earlier frame: the press that opened
// it from the main page (in the same frame) does not also close it.
inline bool BackPressed(const engine::Behaviour& dialog, long long shownFrame) {
    const engine::Input* input = engine::Engine::services().input;
    if (input == nullptr || !input->KeyPressed(engine::Key::Back)) return false;
    if (CurrentFrame(dialog) == shownFrame) return false;
    // A dialog already on its way out is not closed twice.
    const engine::Animator* animator = dialog.gameObject().GetComponent<engine::Animator>();
    return animator == nullptr || !animator->IsInState(engine::kDialogStateClosing);
}

} // namespace dialog_steps
