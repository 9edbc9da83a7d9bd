#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace engine {
class World;
}

class ListResourcesGame;

namespace tolvane {

struct GameIcons;

// What the loading screen is given by the scene that holds it.
struct LoadingScreenParts {
    engine::Handle<engine::GameObject> poolTerrains; // carries the track-piece pool builder
    engine::Handle<engine::GameObject> poolOthers;   // carries the high-item controller
    // The closing transition panel (a RunEffectPanel); when empty a plain full-screen cover is built,
    // hidden until the bar is full.
    engine::Handle<engine::GameObject> effectPanel;
};

// The loading screen, a canvas on the 480 × 800 reference screen: a sky backdrop stretched over the whole
// screen, the game's emblem and its title "Tolvane Dash" in large letters, a rounded progress track (a
// sliced picture) with the bar that fills it from the left from orange to green, the animated "Loading"
// word under it, and the transition cover, stretched and hidden. Its LoadController starts with the
// first frame after the scene is shown. Returns the LoadController's object (the canvas).
engine::GameObject& BuildLoadingScreen(engine::World& world, const LoadingScreenParts& parts);

// Adds the resource holder to object, with the game's icons in its picture fields. The scene sets the
// language pictures and fonts, the mission and challenge templates, the sound players and the clips.
ListResourcesGame& AddResourceHolder(engine::GameObject& object, const GameIcons& icons);

} // namespace tolvane
