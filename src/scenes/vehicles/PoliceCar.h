#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// The pursuer's police car, parked at the start of every run as a hidden template under parent: a white
// and blue body with its light bar, windows and wheels, about 2 units wide and 4 long, nose along +z. It has
// no collider: it is left behind as the run begins.
engine::GameObject& BuildPoliceCar(engine::World& world, engine::GameObject& parent);

} // namespace tolvane
