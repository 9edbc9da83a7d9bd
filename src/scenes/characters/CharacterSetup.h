#pragma once

#include "run/camera/CameraController.h"
#include "scenes/characters/CharacterLook.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class World;
} // namespace engine

class HeroController;
class EnemyController;

// The hero's scene values: tuned so moves feel crisp. A lane change (5 units at 2 × 15 units per
// second) takes a sixth of a second; an ordinary jump rises 5 units in about 0.2 s, hangs 0.2 s and
// falls back in about 0.4 s. The three flights fly at the sky coins' height (27, the hero's box from its
// feet at 26 up to 28), and the balloon climbs to its 100 units in about four seconds.
struct HeroTuning {
    static constexpr float moveLeftRight = 5.0f;
    static constexpr float speedMoveLeftRight = 15.0f;
    static constexpr float speedMoveBack = 12.0f;
    static constexpr float jumpNormalHeight = 5.0f;
    static constexpr float speedJumpNormal = 14.0f;
    static constexpr float jumpPowerHeight = 7.0f;
    static constexpr float speedJumpPower = 16.0f;
    static constexpr float jumpRocketHeight = 26.0f;
    static constexpr float speedJumpRocket = 8.0f;
    static constexpr float jumpJumperHeight = 26.0f;
    static constexpr float speedJumpJumper = 10.0f;
    static constexpr float jumpCableHeight = 26.0f;
    static constexpr float speedJumpCable = 8.0f;
    static constexpr float jumpBonusHeight = 10.0f;
    static constexpr float speedJumpBonus = 8.0f;
    static constexpr float speedBalloonFly = 12.0f;
    static constexpr float numSpeedAct = 2.0f;
    static constexpr float numSpeedAni = 3.0f;

    // The body: light, undamped (falls stay brisk), never tipping over, never pushed along the track.
    static constexpr float mass = 1.0f;
    static constexpr float drag = 0.0f;
    static constexpr float angularDrag = 0.05f;
    // The collision box: 1.2 wide, 2 tall, 1 deep, standing on the hero's feet; a roll halves its
    // height and its offset, so it keeps standing on them.
    static constexpr glm::vec3 boxScale{1.2f, 2.0f, 1.0f};
    static constexpr float boxOffsetY = 1.0f;
    // The rays start inside the box, low enough to stay inside it while rolling.
    static constexpr float rayPointY = 0.5f;
};

// The camera's scene values for the run: the controller's own shot behind and above the hero (its
// defaults are the one place that shot is written down), with a stiff follow so a lane change is felt
// but never lost.
struct CameraTuning {
    static constexpr glm::vec3 originPoint = CameraController::kDefaultOriginPoint;
    static constexpr glm::vec3 originAngle = CameraController::kDefaultOriginAngle;
    static constexpr float timeFollow = 0.12f;
};

void ApplyHeroTuning(HeroController& hero);
void ApplyCameraTuning(CameraController& camera);

// A playable hero: the rig with its look, the clip player with every clip, the physics body, the
// collision box child "ColliderHero", the ray marker "PointCheckRay", the controller (tuned) and the
// contact handling, and the spare board on its back with its CheckUseSkis (watching the board bone
// "SkisBone"); on the hero's layer. Call inside a World::BuildScope, or before the first frame.
HeroController& BuildHero(engine::World& world, const CharacterLook& look = HeroLookDefault(),
                          engine::GameObject* parent = nullptr);
// The pursuer: its rig, clip player, clips and controller.
EnemyController& BuildPursuer(engine::World& world, const CharacterLook& look = PursuerLook(),
                              engine::GameObject* parent = nullptr);
