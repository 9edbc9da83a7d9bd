#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The first scene the program loads.
inline constexpr const char* kFirstSceneName = "Loading";

// Declares the game's layer table and registers every scene of the game with the world, by name.
void RegisterScenes(engine::World& world);

} // namespace tolvane
