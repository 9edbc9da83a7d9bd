#pragma once

#include "core/Modules.h"
#include "HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "scenes/main/MenuLayout.h"

// Steps the whole-game sessions share: playing frames until something holds, and the menu waiting for
// a tap.
namespace session_steps {

inline constexpr long kFramesPerSecond = 50;

// Frames until the condition holds; false when it did not within the given seconds of game.
template <class Condition> bool FramesUntil(HeadlessGame& game, float seconds, Condition condition) {
    for (long frame = 0; frame < static_cast<long>(seconds * kFramesPerSecond); ++frame) {
        if (condition()) return true;
        game.Frame();
    }
    return condition();
}

// The menu is up with its runner, and tap-to-play can be tapped.
inline bool MenuWaits(HeadlessGame& game) {
    const engine::GameObject* play = tolvane::FindTapToPlay(game.world());
    return Modules::statusGame == StatusGame::menu && play != nullptr && play->activeInHierarchy() &&
           Modules::mainCharacter;
}

} // namespace session_steps
