#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// The models the hero wears while a power-up runs, hidden templates under parent, each with its
// ItemAddHero setups for every character body: the two power shoes (a sweeping MagnetController of kind
// sneaker on each), the coin magnet (a MagnetController of kind magnet), the jetpack and the hoverbike.
// Sets Modules::itemShoeLeft, itemShoeRight, itemMagnet, itemRocket and itemCable.
void BuildWornItems(engine::World& world, engine::GameObject& parent);

// A character's own hoverboard, the model its mySkis names: its ItemAddHero setups, a sweeping
// MagnetController of kind hoverboard and the wall-ride sparks (PlaySparksSkis). A hidden template
// under parent.
engine::GameObject& BuildWornHoverboard(engine::World& world, engine::GameObject& parent);

// The spare board a character carries on its back (CheckUseSkis shows it), the hoverboard's look without
// its behaviours, under bone (the character's "Body"); hidden when built.
engine::GameObject& BuildSpareBoard(engine::World& world, engine::GameObject& bone);

// The streaks of a flight (`parSpeedFly`): speed lines rushing past the hero, looping until stopped.
engine::GameObject& BuildSpeedStreaks(engine::World& world, engine::GameObject* parent = nullptr);

} // namespace tolvane
