// The main page's relabelling in the chosen language.
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/main/PageMainGame.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace {

using FontList = std::vector<std::shared_ptr<const engine::Font>>;

// A negative language index turns into a huge unsigned value, so the single upper bound check
// rejects it as well. The answer is then null, as it is for a list shorter than the index.
std::shared_ptr<const engine::Font> FontOf(const FontList& list) {
    const auto index = static_cast<std::size_t>(Modules::indexLanguage);
    return index < list.size() ? list[index] : nullptr;
}

void Relabel(const engine::Handle<engine::Label>& label, const AllLanguages::Table* text,
             const FontList& fonts) {
    engine::Label* target = label.get();
    if (target == nullptr) return;
    // The font is assigned even when FontOf finds none, so such a language leaves the label with a
    // null font instead of that of the previous language.
    target->font = FontOf(fonts);
    if (text != nullptr) target->text = AllLanguages::Text(*text);
}

} // namespace

// Works from a table of pointers to the page's own handles, so a new label needs only one more
// row. An empty handle is passed over by Relabel, and the remaining rows are still handled.
void PageMainGame::ChangeAllLanguage() {
    const FontList& a = AllLanguages::listFontLangA;
    const FontList& b = AllLanguages::listFontLangB;
    struct Entry {
        const engine::Handle<engine::Label>* label;
        const AllLanguages::Table* text; // null: the font only
        const FontList* fonts;
    };
    const Entry entries[] = {
        {&textTapToPlay, &AllLanguages::menuTapToPlay, &a},
        {&textButMission, &AllLanguages::menuMissions, &a},
        {&textButChallenge, &AllLanguages::menuChallenge, &a},
        {&textButUpVideo, &AllLanguages::menuUpVideo, &a},
        {&textButTopRun, &AllLanguages::menuTopRun, &a},
        {&textButHero, &AllLanguages::menuHero, &a},
        {&textButShop, &AllLanguages::menuShop, &a},
        {&textButOnline, &AllLanguages::menuOnline, &a},
        {&textButApply, &AllLanguages::menuApply, &a},
        {&textButCancel, &AllLanguages::menuCancel, &a},
        {&textFindOpponents, &AllLanguages::menuFindOpponents, &a},
        {&textTitleBonusFirst, &AllLanguages::playBonusTitle, &a},
        {&textContentBonusFirst, &AllLanguages::playBonusContent, &b},
        {&textButtonBonusFirst, &AllLanguages::playBonusButton, &a},
        {&textNoteGetFree, &AllLanguages::menuGetFree, &b},
        {&textNeedKeys, nullptr, &a},
    };
    for (const Entry& entry : entries)
        Relabel(*entry.label, entry.text, *entry.fonts);
    // The guide's label has no handle on the page, so it is looked up by name below the panel.
    // Only its font changes here.
    if (engine::GameObject* guide = Modules::panelGameGuide.get())
        if (engine::GameObject* text = guide->FindDescendant("TextGuide"))
            if (auto* label = text->GetComponent<engine::Label>()) label->font = FontOf(a);
}
