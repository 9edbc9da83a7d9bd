#pragma once

#include <string>

namespace engine {
class Behaviour;
class GameObject;
class World;
} // namespace engine

// The few places where the hero reaches behaviours and hub operations owned by other parts of the run
// (the camera, the run end, the obstacles, the bonus road, the language tables). Kept in one file so the
// movement core reads the same whichever of them a build holds.
namespace hero_links {

// The main camera's follow controller, or null.
engine::Behaviour* FindCamera(engine::World& world);
// The camera's follow time, its own (scene) follow time, and a write of the follow time.
void SetCameraTimeFollow(engine::Behaviour& camera, float timeFollow);
void ResetCameraTimeFollow(engine::Behaviour& camera);

// The run ends: the hub's game-over sequence.
void HandleGameOver();
// The hoverbike head start may (or may not) be offered: the hero is (not) under a roof.
void SetAllowHoverbike(bool allow);

// Whether the object is an obstacle, and whether that obstacle is never removed (counts as ground).
bool IsBarrier(const engine::GameObject& object);
bool IsNeverDestroyBarrier(const engine::GameObject& object);
// For the descending bonus road: true when the object is one, with trapStarted telling whether its
// trap has started.
bool IsBonusRoadDown(const engine::GameObject& object, bool& trapStarted);

} // namespace hero_links
