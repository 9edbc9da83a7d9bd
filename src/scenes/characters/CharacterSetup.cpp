/*
 * Assembles the hero and the pursuer as object trees and wires their components together. Both
 * builders follow the same order: create the root and set its layer, build the rig, add the
 * animation player, then add the controller, point it at that player and fill its clips. The hero
 * also gets a physics body, a collider, a ray point and a spare board. The tuning functions copy
 * shared constants into a controller's fields.
 */
#include "scenes/characters/CharacterSetup.h"

#include "core/GameLayers.h"
#include "platform/animation/Animation.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "run/camera/CameraController.h"
#include "run/contacts/HeroContacts.h"
#include "run/hero/HeroController.h"
#include "run/powerups/CheckUseSkis.h"
#include "run/pursuer/EnemyController.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/powerups/WornItems.h"

void ApplyHeroTuning(HeroController& hero) {
    using T = HeroTuning;
    hero.moveLeftRight = T::moveLeftRight;
    hero.speedMoveLeftRight = T::speedMoveLeftRight;
    hero.speedMoveBack = T::speedMoveBack;
    hero.jumpNormalHeight = T::jumpNormalHeight;
    hero.speedJumpNormal = T::speedJumpNormal;
    hero.jumpPowerHeight = T::jumpPowerHeight;
    hero.speedJumpPower = T::speedJumpPower;
    hero.jumpRocketHeight = T::jumpRocketHeight;
    hero.speedJumpRocket = T::speedJumpRocket;
    hero.jumpJumperHeight = T::jumpJumperHeight;
    hero.speedJumpJumper = T::speedJumpJumper;
    hero.jumpCableHeight = T::jumpCableHeight;
    hero.speedJumpCable = T::speedJumpCable;
    hero.speedBalloonFly = T::speedBalloonFly;
    hero.jumpBonusHeight = T::jumpBonusHeight;
    hero.speedJumpBonus = T::speedJumpBonus;
    hero.numSpeedAct = T::numSpeedAct;
    hero.numSpeedAni = T::numSpeedAni;
}

// The follow time goes into two fields, so the current value and the origin value start out equal.
void ApplyCameraTuning(CameraController& camera) {
    camera.originPoint = CameraTuning::originPoint;
    camera.originAngle = CameraTuning::originAngle;
    camera.timeFollow = CameraTuning::timeFollow;
    camera.originTimeFollow = CameraTuning::timeFollow;
}

namespace {
// Between the back (or a backpack) and the spare board slung across it.
constexpr float kSpareBoardGap = 0.11f;
} // namespace

HeroController& BuildHero(engine::World& world, const CharacterLook& look, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject("Hero", parent);
    // Set before the rig is built, because each bone copies its parent's layer. The collider and
    // ray objects are not made by the rig, so they set theirs explicitly.
    root.setLayer(GameLayers::kHero);
    BuildCharacterRig(world, root, look);

    auto& body = root.AddComponent<engine::Rigidbody>();
    body.setMass(HeroTuning::mass);
    body.setDrag(HeroTuning::drag);
    body.setAngularDrag(HeroTuning::angularDrag);
    // Physics may not turn the body at all, and below it may move it along x and y but not along
    // z.
    body.setFreezeRotation(true);
    body.setFreezePosition({false, false, true});
    body.setInterpolate(true);

    engine::GameObject& box = world.CreateObject("ColliderHero", &root);
    box.setLayer(GameLayers::kHero);
    box.transform().setLocalPosition({0.0f, HeroTuning::boxOffsetY, 0.0f});
    // The scale carries the box's dimensions and the collider itself stays a unit cube. Changing
    // both would multiply them.
    box.transform().setLocalScale(HeroTuning::boxScale);
    box.AddComponent<engine::BoxCollider>().setSize(glm::vec3(1.0f));

    engine::GameObject& ray = world.CreateObject("PointCheckRay", &root);
    ray.setLayer(GameLayers::kHero);
    ray.transform().setLocalPosition({0.0f, HeroTuning::rayPointY, 0.0f});

    auto& player = root.AddComponent<engine::Animation>();
    player.playAutomatically = false;

    auto& hero = root.AddComponent<HeroController>();
    ApplyHeroTuning(hero);
    // The controller keeps plain pointers to these objects, so they must live as long as it uses
    // them.
    hero.myCollider = &box;
    hero.pointCheckRay = &ray;
    hero.aniHero = &player;
    // Pass the same look the rig was built from: the clips pin the hips at its hip height. With
    // the pursuer's look, the default hero's hips would be held at 1.13 instead of 1.03, lifting
    // the feet by 0.1.
    FillHeroClips(hero, look);
    root.AddComponent<HeroContacts>();

    // The spare board on the back, shown while the player has boards and none is under the feet.
    auto& skis = root.AddComponent<CheckUseSkis>();
    skis.boneControllSkis = root.FindDescendant(rig_bones::kSkisBone);
    // The lookup is dereferenced unchecked, which relies on the rig having created the body bone
    // above. As a child of that bone, the board follows the torso. With the default look it sits
    // at y 0.5 and z -(0.25 + 0.11 + 0) = -0.36; a back depth of 0.2 would move it to -0.56.
    engine::GameObject& spare = tolvane::BuildSpareBoard(world, *root.FindDescendant(rig_bones::kBody));
    // Halfway up the back, clear of the torso and of whatever the character carries there.
    spare.transform().setLocalPosition(
        {0.0f, look.torso.y * 0.5f, -(look.torso.z * 0.5f + kSpareBoardGap + look.backDepth)});
    skis.meshShowSkis = &spare;
    return hero;
}

// Unlike the hero, the pursuer is given no rigidbody or collider here.
EnemyController& BuildPursuer(engine::World& world, const CharacterLook& look, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject("Pursuer", parent);
    root.setLayer(GameLayers::kEnemy);
    BuildCharacterRig(world, root, look);
    auto& player = root.AddComponent<engine::Animation>();
    player.playAutomatically = false;
    auto& pursuer = root.AddComponent<EnemyController>();
    pursuer.aniEnemy = &player;
    FillPursuerClips(pursuer, look);
    return pursuer;
}
