// The main page's next-target panel: the score to beat next, a friend's or the player's own best.
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "online/protocol/AvatarFetch.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "ui/main/PageMainGame.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

template <class T> T* ChildComponent(engine::GameObject* panel, std::string_view name) {
    engine::GameObject* child = panel != nullptr ? panel->FindDescendant(name) : nullptr;
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

} // namespace

void PageMainGame::CheckAvatarEnemy() {
    if (Modules::fbHighScore.empty() && Runtime < maxTime) {
        ++Runtime;
        Invoke(kCheckAvatarEnemyMethod, kCheckAvatarSeconds);
        return;
    }
    Runtime = 0;
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    engine::GameObject* panel = nullptr;
    if (Modules::startViewOnline) {
        panel = Modules::panelViewEnemy.get();
        LogOnce("the opponent's view panel is reset once the opponent race is in the game");
    } else {
        panel = Modules::panelHighScoreNow.get();
    }
    if (panel != nullptr) panel->SetActive(true);
    Modules::totalScoreNow = Modules::totalScore;

    auto* avatar = ChildComponent<engine::Picture>(panel, "Avatar");
    auto* name = ChildComponent<engine::Label>(panel, "TextHighScore");
    const std::size_t n = Modules::fbHighScore.size();
    if (n > 0) {
        // The last of the friends' scores is the first target; the track moves on down the list as each
        // is passed.
        if (avatar != nullptr && n <= Modules::fbAvatarEnemy.size()) {
            avatarTarget_ = avatar;
            LoadImage(Modules::fbAvatarEnemy[n - 1]);
        }
        if (name != nullptr && n <= Modules::fbNameEnemy.size())
            name->text = Upper(Modules::fbNameEnemy[n - 1]);
        Modules::totalScoreNow = Modules::fbHighScore[n - 1];
    } else if (Modules::fbID != "Null") {
        if (avatar != nullptr) avatar->sprite = Modules::fbMyAvatar;
        if (name != nullptr) name->text = Upper(Modules::fbName);
    } else {
        if (avatar != nullptr) avatar->sprite = Modules::iconAvatarNull;
        if (name != nullptr) name->text = AllLanguages::Text(AllLanguages::playHighScore);
    }
}

void PageMainGame::LoadImage(std::string url) {
    // No request for no picture; a failed one leaves the panel's picture as it was.
    if (url == "Null" || url.empty() || !avatarTarget_) return;
    StartRoutine(LoadAvatar(std::move(url), avatarTarget_));
}
