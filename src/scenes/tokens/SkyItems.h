#pragma once

namespace engine {
class World;
} // namespace engine

class HighItemsController;

namespace tolvane {

// How many sky coins the controller lays from: a lane run at five units apart over the fifty units
// ahead needs about a dozen at once; the rest covers coins that are still behind the hero.
inline constexpr int kSkyCoinCount = 40;
// Sky power-ups of each kind: two, so that a pair of the same kind can be offered.
inline constexpr int kSkyItemsPerKind = 2;

// The sky coins and sky power-ups, hidden children of the controller's object (the pool of other run
// objects), listed in the controller: pick-ups marked as sky items, each with a trigger and its spinning
// model. The sky coins are named "SkyCoin0" and on, the power-ups "SkyItem_<kind>0" and on.
void FillSkyItems(engine::World& world, HighItemsController& controller);

} // namespace tolvane
