#pragma once

#include "track/streaming/CreatePoolTerrains.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

// The object under the pool object that holds the piece templates.
inline constexpr std::string_view kTrackTemplatesName = "TrackTemplates";

// The code sequence of every scene, by scene index: the normal scenes first, then the bonus scenes
// (TrackTuning lists which is which). The first maxShowTerrainFront slots of a normal scene are what the
// first-run guide loops over: open street the hero may stand on in the menu.
std::vector<ListCodeTerrain> TrackSequences();

// Fills the track pool: the piece templates, inactive, under a holder object "TrackTemplates" made a
// child of poolObject (so they last as long as the pool, across scene changes), and the sequences.
void BuildTrackPool(engine::World& world, engine::GameObject& poolObject, CreatePoolTerrains& pool);
