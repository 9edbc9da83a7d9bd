#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

// Some partners of the run end are reached by the name of a method they answer: the advert controller
// ("ShowInterstitial"), the pursuer ("SetNearFarPoint"), the main page ("UpdateNeedKeys"). These find the
// first object, depth-first, that carries a behaviour declaring the method. Inactive objects count too:
// a page may be hidden when it is told something.
namespace scene_lookup {

engine::GameObject* FindAnswering(engine::GameObject& root, std::string_view method);
engine::GameObject* FindAnswering(engine::World& world, std::string_view method);

} // namespace scene_lookup

namespace scene_lookup {
// The pursuer: the main page makes it under its container; in a bare world it may stand anywhere.
engine::GameObject* FindPursuer(engine::World& world);
} // namespace scene_lookup
