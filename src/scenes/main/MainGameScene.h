#pragma once

#include <string_view>

namespace engine {
class World;
}

inline constexpr std::string_view kMainSceneName = "MainGame";

// The main scene: the camera rig with the track streamer and the camera follow, the hero and pursuer
// templates, the run labels and panels the hub fills, the continue offer and the run-end dialogs, and
// stand-ins for the pages not in the game yet. The track pool and the pool of other run objects come
// from the loading scene and survive into this one.
void BuildMainGameScene(engine::World& world);
