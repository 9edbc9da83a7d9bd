// The hero's vertical life and its body: jumps and flights, the apex hang, rolls, falls, landings,
// the push-back to the lane, and the rays that look for ground and ceilings.
#include "core/DialogTriggers.h"
#include "core/GameLayers.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "run/contacts/BarrierInformation.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroExtension.h"
#include "run/hero/MoveTowards.h"
#include "track/look/ShadowFixed.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

constexpr float kRiseDampingStep = 0.01f; // per frame, not per second
// The divisor starts at 1.0 for each jump and grows by 0.01, so it gets here after 50 frames; from
// then on the rise runs at about two thirds of speedJump.
constexpr float kRiseDampingCap = 1.5f;
constexpr float kBonusLaunchCameraLerp = 0.02f;
// For the flights this is a factor per unit of height, not a fixed follow value: at height 10 the
// camera follow is 0.3.
constexpr float kJumperCameraLerp = 0.03f;
constexpr float kRocketCameraLerp = 0.02f;
constexpr float kCableCameraLerp = 0.02f;
constexpr float kGroundRayRestartBelow = 0.1f;
// Counts the restarts after the first ray, so GetGroundNear casts at most seven.
constexpr int kGroundRayRestarts = 6;
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

} // namespace

// --- body ---------------------------------------------------------------------------------------------

void HeroController::SetBodyMode(bool kinematic, bool gravity, bool interpolate) {
    engine::Rigidbody* rb = body();
    if (rb == nullptr) return;
    rb->setIsKinematic(kinematic);
    rb->setUseGravity(gravity);
    rb->setInterpolate(interpolate);
}

// The state for running and falling, in which physics moves the hero. Jumps, push-backs and the
// balloon change it and have to come back through here.
void HeroController::SetRigibodyNormal() {
    SetBodyMode(false, true, true);
}

void HeroController::AddForceHero(float value) {
    // Old velocity is wiped first, so pushes replace each other instead of adding up. The body is
    // not put to sleep, as it is about to move.
    RemoveForceHero(false);
    engine::Rigidbody* rb = body();
    if (rb == nullptr) return;
    // A positive value pushes down. With value 2, speedGame 1.5 and numSpeedAct 1 the hero gets a
    // downward speed of 3, whatever its mass.
    rb->AddForce(glm::vec3(0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f),
                 engine::ForceMode::VelocityChange);
    // An earlier RemoveForceHero(true) may have left the body asleep.
    rb->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    engine::Rigidbody* rb = body();
    if (rb == nullptr) return;
    rb->setVelocity(glm::vec3(0.0f));
    rb->setAngularVelocity(glm::vec3(0.0f));
    if (sleep) rb->Sleep();
}

void HeroController::RemoveSpeedSlow() {
    // Lifts a slowdown but keeps a boost: 0.5 becomes 1.0, while 1.4 stays.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

// Height and centre are set together, because scaling alone would shrink the box around its middle
// and lift its lower edge off the ground.
void HeroController::SetColliderHeight(float scaleY, float pointY) {
    if (!myCollider) return;
    engine::Transform& box = myCollider->transform();
    glm::vec3 scale = box.localScale();
    glm::vec3 position = box.localPosition();
    scale.y = scaleY;
    position.y = pointY;
    box.setLocalScale(scale);
    box.setLocalPosition(position);
}

// --- rays -----------------------------------------------------------------------------------------------

glm::vec3 HeroController::RayOrigin() const {
    return pointCheckRay ? pointCheckRay->transform().position() : transform().position();
}

// False means either no hit or no physics world; callers cannot tell the two apart.
bool HeroController::RayFromCheckPoint(const glm::vec3& direction, engine::RaycastHit& hit) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world());
    if (physics == nullptr) return false;
    // Pick-ups and other triggers are neither ground nor ceiling; the hero's own box holds the origin
    // and so is never hit.
    return physics->Raycast(RayOrigin(), direction, hit, engine::kInfinity, engine::kAllLayers,
                            engine::QueryTriggers::Ignore);
}

bool HeroController::CheckNearGround(float heightCheck) {
    engine::RaycastHit hit;
    // With nothing below, the ground counts as near, so SetFallingAfterAction does not start a
    // fall there.
    if (!RayFromCheckPoint(kDown, hit)) return true;
    return std::abs(hit.point.y - RayOrigin().y) <= heightCheck;
}

float HeroController::GetGroundNear() {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world());
    if (physics == nullptr) return 0.0f;
    // The ray goes down the middle of the track at x 0 and z 0, not under the hero; only the
    // starting height is the hero's.
    glm::vec3 origin(0.0f, RayOrigin().y, 0.0f);
    for (int attempt = 0; attempt <= kGroundRayRestarts; ++attempt) {
        engine::RaycastHit hit;
        if (!physics->Raycast(origin, kDown, hit, engine::kInfinity, engine::kAllLayers,
                              engine::QueryTriggers::Ignore))
            return 0.0f;
        if (const engine::GameObject* object = hit.gameObject()) {
            const auto* barrier = object->GetComponent<BarrierInformation>();
            // Ground is terrain that carries no barrier information, or a barrier that is never
            // destroyed, whatever its layer. Anything else is passed through.
            if ((object->layer() == GameLayers::kTerrain && barrier == nullptr) || (barrier != nullptr && barrier->neverDestroy))
                return hit.point.y;
        }
        // Starting again slightly lower keeps the ray from meeting the same surface: a rejected
        // hit at height 5.0 continues from 4.9.
        origin = hit.point - glm::vec3(0.0f, kGroundRayRestartBelow, 0.0f);
    }
    // Reached when seven hits in a row were not ground. The result equals that of real ground at
    // height 0.
    return 0.0f;
}

void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    engine::RaycastHit hit;
    if (!RayFromCheckPoint(kUp, hit)) {
        Modules::SetAllowHoverbike(true);
        return;
    }
    const engine::GameObject* object = hit.gameObject();
    // An object on the default layer overhead changes nothing, so the permission keeps its last
    // value.
    if (object != nullptr && object->layer() != GameLayers::kDefault)
        Modules::SetAllowHoverbike(false);
}

// Takes a snapshot of the barriers around the hero for RunBackHero to test. It is not refreshed
// during the push-back, and the old list is dropped even when there is no physics world.
void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world());
    if (physics == nullptr) return;
    for (engine::Collider* collider : physics->OverlapSphere(transform().position(), kBarrierGatherRadius))
        if (collider->gameObject().layer() == GameLayers::kBarrier) listCollCheck.emplace_back(collider);
}

// --- jumps and flights ------------------------------------------------------------------------------------

void HeroController::JumpHero() {
    // The body is stopped and any roll closed before the jump is set up, since both would
    // otherwise carry speed or a low box into the rise.
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    const float y = transform().position().y;
    // The lane point is renewed only when no lane change, jump or push-back is under way. In the
    // middle of one, the stored point is still the place a push-back has to return to.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, y, 0.0f);

    bool kinematic = false;
    countTimeFallNormal = 0.0f;
    speedJump = numSpeedAct * speedJumpNormal;
    timeLerpJump = 1.0f;
    // These are the values of an ordinary jump, which the branches below override. Ordinary and
    // power jumps rise relative to y, while the bonus launch and the flights aim at a fixed
    // height. The order of the branches decides when several flags are set.
    maxHeightJump = y + jumpNormalHeight;

    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        speedJump = numSpeedAct * speedJumpBonus;
        kinematic = true;
        timeLerpJump = kBonusLaunchCameraLerp;
        maxHeightJump = jumpBonusHeight;
        Modules::startBonusRoad = false;
        dialog::Open(Modules::panelBGEffectBonus.get());
    } else if (Modules::useJumper) {
        speedJump = numSpeedAct * speedJumpJumper;
        kinematic = true;
        timeLerpJump = kJumperCameraLerp;
        maxHeightJump = jumpJumperHeight;
        countTimeFallJumper = 0.0f;
        Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
    } else if (Modules::useRocket) {
        speedJump = numSpeedAct * speedJumpRocket;
        kinematic = true;
        timeLerpJump = kRocketCameraLerp;
        maxHeightJump = jumpRocketHeight;
        Modules::PlayAudioClipFree(Modules::audioRocket, false);
    } else if (Modules::useCable) {
        speedJump = numSpeedAct * speedJumpCable;
        kinematic = true;
        timeLerpJump = kCableCameraLerp;
        maxHeightJump = jumpCableHeight;
        Modules::PlayAudioClipFree(Modules::audioCable, false);
    } else if (Modules::usePower) {
        // Under a low ceiling the shoes give only the ordinary rise, but the hang stays theirs.
        engine::RaycastHit hit;
        // With y at 0, a jumpPowerHeight of 5 and a margin of 1, a surface hit at height 6 or
        // lower blocks the high jump.
        const bool ceiling =
            RayFromCheckPoint(kUp, hit) && hit.point.y <= y + jumpPowerHeight + kPowerCeilingMargin;
        if (!ceiling) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = y + jumpPowerHeight;
        }
        countTimeFallPower = 0.0f;
    }
    // Kinematic only for the bonus launch and the flights. Every jump turns gravity off, because
    // RunJumpHero writes the height itself.
    if (engine::Rigidbody* rb = body()) rb->setIsKinematic(kinematic);

    doneJumpHero = false;
    if (engine::Rigidbody* rb = body()) {
        rb->setUseGravity(false);
        rb->setInterpolate(false);
    }
    mesStartJump = true;
    addMoreMove = 0;
    timeBeginJump = 1.0f;
    SetCameraFollow(Flying() ? timeLerpJump * y : timeLerpJump);
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    // The divisor grows as the jump goes on, so the rise is fastest at the start and eases off.
    timeBeginJump = std::min(timeBeginJump + kRiseDampingStep, kRiseDampingCap);
    const float dt = world().clock().deltaTime();
    const glm::vec3 position = transform().position();
    const glm::vec3 next = hero_math::MoveTowards(position, glm::vec3(position.x, maxHeightJump, 0.0f),
                                                  dt * speedJump / timeBeginJump);
    SetPosition(next);
    // At the top this holds again on each following frame, so SetFallJumpHero is called repeatedly
    // until it clears mesStartJump. The hang timers depend on that.
    if (maxHeightJump - next.y <= 0.0f) {
        SetFallJumpHero();
        return;
    }
    const bool climbing = (Modules::useJumper && next.y < jumpJumperHeight) ||
                          (Modules::useRocket && next.y < jumpRocketHeight) ||
                          (Modules::useCable && next.y < jumpCableHeight);
    if (climbing) {
        SetCameraFollow(timeLerpJump * next.y);
        LowerCameraPitch(kCameraPitchPerSecond * dt);
    }
}

void HeroController::SetFallJumpHero() {
    // A jump marked by handleJumpSkisWall ends in a push-back to the old lane at half speed
    // instead of a fall. The barriers are gathered first so RunBackHero has them to test.
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    if (HoldFlightAtApex()) return;
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        ForEachExtension([](HeroExtension& extension) { extension.HandleBonusRoadApex(); });
        return;
    }

    const float dt = world().clock().deltaTime();
    // Each hang adds one frame's time and returns with mesStartJump still set, which brings the
    // next frame back here. The hangs run one after another: a power hang of 0.3 seconds and a
    // normal one of 0.1 hold the hero for about 0.4.
    if (Modules::useJumper && countTimeFallJumper < timeFallJumper) {
        countTimeFallJumper += dt;
        return;
    }
    if (Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += dt;
        return;
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }

    // The hang is over and physics takes the hero back. The body has to be dynamic again before
    // the settling push, as a kinematic body does not respond to it.
    mesStartJump = false;
    checkFalling = true;
    SetRigibodyNormal();
    oldPointBefore =
        glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    AddForceHero(kSettlePush);
    // Ending the item clears its flag, so the next jump is an ordinary one unless another item is
    // active. True asks for the ending clip.
    if (Modules::useJumper) {
        RemoveJumperItem(true);
        ResetCameraFollow();
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
        ResetCameraFollow();
    } else if (Modules::useCable) {
        RemoveCableItem(true);
        ResetCameraFollow();
    }
}

// --- rolls, falls and landings ----------------------------------------------------------------------------

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    // Has to be cleared before SetFallingAfterAction, which starts no fall while isDown is set.
    isDown = false;
    SetColliderHeight(originScaleY, originPointY);
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
        return false;
    // A flight or an unfinished jump still controls the body, so gravity must not be switched on
    // under it.
    if (Flying() || !doneJumpHero) return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(kSettlePush);
    if (checkDown && !CheckNearGround(kNearGround) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

// Common landing step, also used by LandBalloon. It cancels a rise still in progress and makes the
// landing height part of the new lane point.
void HeroController::HandleOnTerrain() {
    oldPointBefore =
        glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    ResetCameraFollow();
    statusHero = StatusHero::run;
    SetActiveShadow(true);
}

void HeroController::SetActiveShadow(bool value) {
    if (auto* shadow = gameObject().GetComponent<ShadowFixed>()) shadow->SetActiveShadow(value);
}

// --- push-back ---------------------------------------------------------------------------------------------

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    // Despite its name, timeMore scales the speed: 0.5 makes the push-back half as fast and so
    // twice as long.
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    // Direction of travel along x: -1 when the hero stands to the right of the lane point,
    // otherwise 1. RunBackHero uses it to detect arrival.
    sightCheckBack = transform().position().x > oldPointBefore.x ? -1 : 1;
    doneBackHero = false;
    SetBodyMode(false, false, true);
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::HandleBackHero(float timeMore) {
    // A push-back already running is not restarted, so repeated contacts cannot change its speed
    // or direction.
    if (!doneBackHero) return;
    BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;

    const glm::vec3 position = transform().position();
    for (const auto& handle : listCollCheck) {
        // Colliders may have been destroyed or disabled since they were gathered, so each is
        // checked before use.
        engine::Collider* collider = handle.get();
        if (collider == nullptr || !collider->isActiveAndEnabled()) continue;
        if (!collider->bounds().Contains(position)) continue;
        // Read before the extensions are told, because their reaction may take the board away and
        // the test below needs the state at the moment of contact.
        const bool onSkis = Modules::useSkis;
        ForEachExtension([](HeroExtension& extension) { extension.HitBarrierWhenBack(); });
        if (!onSkis) mesStartBack = false;
        // One barrier per frame is enough; overlapping ones would otherwise report the same
        // contact several times.
        break;
    }

    const glm::vec3 target(oldPointBefore.x, position.y, 0.0f);
    const glm::vec3 next = hero_math::MoveTowards(position, target, speedBack * world().clock().deltaTime());
    SetPosition(next);
    // Multiplying by the direction gives the distance still to go. With the lane at 0 and the hero
    // at 1, the sign is -1 and the product 1, so it goes on; at 0 the product is 0 and the
    // push-back ends.
    if ((target.x - next.x) * static_cast<float>(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = 0;
    // The push-back flags are already closed at this point, but position and body are left to the
    // flight or scene that controls them.
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect ||
        Flying())
        return;
    SetPosition(glm::vec3(oldPointBefore.x, transform().position().y, 0.0f));
    SetRigibodyNormal();
    // Only a hero in the normal run looks aside, to a randomly drawn side; other run kinds keep
    // their clip.
    if (Modules::statusGame == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        const bool right = DrawIndex(2) == 1;
        CallAniNew(right ? aniSideRight : aniSideLeft,
                   right ? TypeAniRun::seeSideRight : TypeAniRun::seeSideLeft, false, 1.0f, 0.0f, -1.0f);
    }
    AddForceHero(kSettlePush);
}

// The shadow stays hidden until HandleOnTerrain shows it again and sets the status back to run.
void HeroController::SetAniFalling() {
    PlayFallClip();
    statusHero = StatusHero::fall;
    SetActiveShadow(false);
}
