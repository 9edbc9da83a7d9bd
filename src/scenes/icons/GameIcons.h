#pragma once

#include "platform/image/Image.h"
#include "run/pickups/TypeItems.h"

#include <memory>
#include <vector>

namespace tolvane {

// The game's small pictures, drawn in code into one shared atlas image: a cartoon glyph per pick-up kind
// and a placeholder avatar, each on a transparent 64 × 64 cell.
struct GameIcons {
    static constexpr int kCellSize = 64;

    std::shared_ptr<const engine::Image> atlas;
    // One per pick-up kind, indexed by TypeItems.
    std::vector<engine::Sprite> byKind;
    // The power-up timer panels' pictures, as the panels index them: hoverboard, power shoes, magnet,
    // jetpack, score multiplier, hoverbike.
    std::vector<engine::Sprite> listIconItem;
    // The reward pictures by reward kind: coins, keys, hoverboards, head starts, score boosters.
    std::vector<engine::Sprite> listIconBonus;
    engine::Sprite iconHeadStart;
    engine::Sprite iconScoreBooster;
    // The face shown until a player's own picture arrives.
    engine::Sprite iconAvatarNull;

    const engine::Sprite& Of(TypeItems kind) const { return byKind[static_cast<std::size_t>(kind)]; }
};

// Draws every icon (about 10 ms in an optimised build); call once at start-up and share the result.
GameIcons BuildGameIcons();

// The order of listIconItem, for the code that opens the timer panels.
inline constexpr TypeItems kTimerPanelIconKinds[] = {TypeItems::hoverboard, TypeItems::sneaker,
                                                     TypeItems::magnet,     TypeItems::jetpack,
                                                     TypeItems::xpoint,     TypeItems::hoverbike};
// The order of listIconBonus (reward kinds 0 to 4).
inline constexpr TypeItems kRewardIconKinds[] = {TypeItems::coin, TypeItems::key, TypeItems::hoverboard,
                                                 TypeItems::headStart, TypeItems::scoreBooster};

} // namespace tolvane
