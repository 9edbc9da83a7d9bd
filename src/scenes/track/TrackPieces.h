#pragma once

#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

// Every piece type of the track, built as an inactive template under `holder`, in catalogue order. Each
// root carries a TerrainInformation with its code.
std::vector<engine::GameObject*> BuildTrackPieces(engine::World& world, engine::GameObject& holder);
