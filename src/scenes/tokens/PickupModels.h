#pragma once

#include "run/pickups/TypeItems.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

// The spinning models of the pick-ups, built from primitives: a child "Model" of `parent` at its origin,
// upright and facing the hero, about a unit across. The pick-up's ItemInformation turns it (meshShow).
engine::GameObject& BuildCoinModel(engine::World& world, engine::GameObject& parent);
// Keys, mystery boxes, power-ups, boosts and the rest of the collectable kinds; kinds without a look of
// their own (markers, the bonus road) get a plain token disc.
engine::GameObject& BuildItemModel(engine::World& world, engine::GameObject& parent, TypeItems kind);
