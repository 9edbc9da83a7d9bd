#pragma once

#include "core/ListTemplates.h"

#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

// The models the mission and challenge tokens take when they are armed, for the resource holder to hand
// to the hub (Modules::listMissions, Modules::listChallenge). Each model is built under `holder`; keep
// the holder inactive and across scene changes, so the models never show by themselves while the copies
// a token makes (which keep a model's own active flag) do.

// One letter model per letter A to Z, in that order: an object "Letter_A" .. "Letter_Z" whose parts
// spell the letter, facing the hero.
std::vector<ListChallengeClass> BuildChallengeLetters(engine::World& world, engine::GameObject& holder);

// One mission model per mission kind the score server sends, indexed by kind: the kinds are the
// collectable pick-ups 0 (coins) to 12 (balloons) in TypeItems order. Each is a token ring around the
// pick-up's own model, with a round picture in the pick-up's colour for the dialogs.
inline constexpr int kMissionKinds = 13;
std::vector<ListMissionsClass> BuildMissionModels(engine::World& world, engine::GameObject& holder);
