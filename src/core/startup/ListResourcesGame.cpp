/*
 * Copies the scene's resources into the static members of AllLanguages and Modules, then sets up
 * the waiting label and the frame rate.
 */
#include "core/startup/ListResourcesGame.h"

#include "lang/AllLanguages.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"

void ListResourcesGame::Start() {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;

    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
// The left side is the hub's static member and the right side this object's own, so a clip added
// to LIST_RESOURCES_CLIPS must exist under the same name in Modules.
#define LIST_RESOURCES_HAND_OVER_CLIP(name) Modules::name = name;
    LIST_RESOURCES_CLIPS(LIST_RESOURCES_HAND_OVER_CLIP)
#undef LIST_RESOURCES_HAND_OVER_CLIP

    if (engine::Label* label = textWaitAMoment.get()) {
        const int language = Modules::indexLanguage;
        // The font list is filled by the scene and may be shorter than the language list. An index
        // outside it keeps the label's own font, while the text lookup has its own fallback.
        if (language >= 0 && static_cast<std::size_t>(language) < listFontLangB.size())
            label->font = listFontLangB[static_cast<std::size_t>(language)];
        label->text = AllLanguages::Text(AllLanguages::menuWaitMoment);
    }

    // The window never waits for the display's vertical sync; it paces itself to this rate.
    world().clock().setTargetFrameRate(targetFrameRate);
}
