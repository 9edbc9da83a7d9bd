#pragma once

#include "scenes/characters/CharacterLook.h"

#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

// The bones of every character, by name; the clips drive these.
namespace rig_bones {
inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kArmLeft = "ArmLeft";
inline constexpr std::string_view kArmRight = "ArmRight";
inline constexpr std::string_view kHandLeft = "HandLeft";
inline constexpr std::string_view kHandRight = "HandRight";
inline constexpr std::string_view kLegLeft = "LegLeft";
inline constexpr std::string_view kLegRight = "LegRight";
inline constexpr std::string_view kFootLeft = "FootLeft";
inline constexpr std::string_view kFootRight = "FootRight";
// Bones no clip drives: direct children of the root at the feet, so the worn boards and vehicles stay level
// under a character whatever its limbs do.
inline constexpr std::string_view kSkisBone = "SkisBone";   // the hoverboard
inline constexpr std::string_view kCableBone = "CableBone"; // the hoverbike
} // namespace rig_bones

// Builds the bone hierarchy of a character under root, with its primitives: Body (the torso, its
// origin at the hips) carries Head and the two arms (each with its hand) at the shoulders and the two
// legs (each with its foot) at the hips; SkisBone and CableBone, bare, hang on the root at its origin. The
// root's origin is at the feet. Joints are the bones' origins, so a rotation of a bone swings the limb
// about its joint.
void BuildCharacterRig(engine::World& world, engine::GameObject& root, const CharacterLook& look);
