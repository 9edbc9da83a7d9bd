#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// One hoverboard of the catalogue: its code and price in coins. The wardrobe lists the boards in this
// order, which is also the order of their texts.
struct HoverboardEntry {
    std::string_view idSkis;
    int costSkis;
};

inline constexpr std::size_t kHoverboardCount = 10;

// The ten boards in code order ("001" … "010"); the first is free, each next one dearer.
const std::array<HoverboardEntry, kHoverboardCount>& HoverboardCast();

// The board at this place of the cast, a hidden template under parent: its own deck, stripes, fins and
// pads, its SkisController, and everything that makes a board wearable taken from `generic` (the
// hoverboard every hero can ride, BuildWornHoverboard): the setups of every body, the sweeping catcher
// and the wall-ride sparks. Its top is at its origin, like the generic board's.
engine::GameObject& BuildHoverboard(engine::World& world, std::size_t index, engine::GameObject& parent,
                                    const engine::GameObject& generic);

} // namespace tolvane
