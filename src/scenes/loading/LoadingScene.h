#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The loading scene: the start-up loader that brings saved progress into the hub.
void BuildLoadingScene(engine::World& world);

} // namespace tolvane
