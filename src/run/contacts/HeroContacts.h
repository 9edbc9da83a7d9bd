#pragma once

#include <string_view>

#include "platform/object/Behaviour.h"
#include "run/contacts/BarrierTypes.h"
#include "run/hero/HeroExtension.h"

namespace engine {
struct Collision;
class GameObject;
} // namespace engine

class BarrierInformation;
class HeroController;

// The hero's contacts with the world, on the hero's object next to its HeroController. Each contact is
// classified by where it touched the hero's collision box (underfoot, a side, head-on, or a slowing
// object); the class decides between a landing, a push-back with a stumble, a wall ride on the
// hoverboard, the loss of the hoverboard, or a crash. A crash plays one of four death clips, ends play
// and, after a delay, raises the continue offer.
class HeroContacts final : public engine::Behaviour, public HeroExtension {
public:
    ENGINE_CLONEABLE(HeroContacts)
    // Methods other code calls by name.
    static constexpr std::string_view kShowBoxSaveMeMethod = "ShowBoxSaveMe";
    static constexpr std::string_view kSetBackObjectFollowMethod = "SetBackObjectFollow";
    static constexpr std::string_view kColliderObjectSlowSpeedMethod = "ColliderObjectSlowSpeed";
    static constexpr std::string_view kRebornSkisMethod = "RebornSkis";

    // Contact points this low in the collision box's own space are underfoot (higher while rolling,
    // since the box is squashed then).
    static constexpr float kUnderfootY = -0.4f;
    static constexpr float kUnderfootYRolling = -0.1f;
    // Contact points this far off the box's middle are on a side.
    static constexpr float kSideX = 0.05f;
    // An obstacle this close across to the lane the hero is leaving is in its way: a head-on hit.
    static constexpr float kLaneReach = 1.5f;
    // Touching an obstacle lower than this under its top is running into it, not landing on it.
    static constexpr float kBelowTop = 1.5f;
    // Seconds from a crash to the continue offer: falls, the fall towards the viewer, the catch.
    static constexpr float kOfferDelayFall = 1.0f;
    static constexpr float kOfferDelayBackScene = 2.0f;
    static constexpr float kOfferDelayCatch = 3.0f;
    // The camera all but stops following during the fall towards the viewer.
    static constexpr float kBackSceneCameraFollow = 0.01f;
    // The pursuer's distance level once a hoverboard has saved the hero.
    static constexpr int kPursuerFar = 2;

    TypeCollider typeCollider = TypeCollider::top; // class of the last contact

    // What the contact is, from the hero's side; records the ground the hero stands on.
    TypeCollider ClassifyContact(const engine::Collision& collision);

    // A crash of the given kind (on a hoverboard the callers lose the board instead).
    void ColliderWithBarrier(TypeFalling typeDie);
    // A stumble: the pursuer comes a step closer and the track halts until the hero recovers.
    void ColliderObjectSlowSpeed();
    // The hoverboard is lost instead of a crash; the way ahead is cleared.
    void RebornSkis();
    void ShowBoxSaveMe();
    void SetBackObjectFollow();

    // HeroExtension
    void HitBarrierWhenBack() override;
    void ShowPanelCrack() override;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    HeroController* Hero() const;
    void React(TypeCollider type, const BarrierInformation* info, engine::GameObject& other);
    void ReactBottom(engine::GameObject& other);
    void ReactSide(TypeCollider side, const BarrierInformation* info);
    void WallRide(bool leftWall);
    void Crash(TypeFalling typeDie);
};
