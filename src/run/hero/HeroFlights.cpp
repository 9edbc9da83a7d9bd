// The hero's flights: the jetpack, the trampoline and the hoverbike (only one at a time: starting one
// ends the others), and the balloon ride over the track.
#include "run/hero/HeroController.h"

#include "core/Modules.h"
#include "platform/math/RoundHalfEven.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/PlayEffect.h"
#include "run/animation/HeroClipChoice.h"
#include "run/camera/CameraController.h"
#include "run/hero/MoveTowards.h"
#include "run/powerups/WornNames.h"
#include "track/look/ChangeHeightFog.h"
#include "track/streaming/TerrainController.h"

namespace {

using T = TypeAniRun;

// Applied to originScaleX, not to the current scale: with an origin of 1.5 the box is 3.0 wide in
// flight, however often the effect is started.
constexpr float kFlightBoxWidth = 2.0f; // the box is this many times as wide in flight

} // namespace

// --- set-up of a flight -----------------------------------------------------------------------------------

void HeroController::SetLaneFollowItem(float pointItems) {
    // The limits apply to the rounded coordinate, not to a lane number. 1.4 rounds to 1 and stays
    // in the middle lane, 1.5 rounds to 2 and gives lane 1, and -1.5 rounds to -2 and gives lane
    // -1.
    const auto rounded = static_cast<float>(RoundHalfEven(pointItems));
    const int lane = rounded < -1.0f ? -1 : (rounded > 1.0f ? 1 : 0);
    // Old and new lane are made equal so no lane change is left pending. oldPointBefore must move
    // along with them, because RunBackHero steers to its x and would otherwise pull the hero to
    // the lane held before the flight.
    numberLaneOld = numberLaneNew = lane;
    const glm::vec3 point(static_cast<float>(lane) * moveLeftRight, transform().position().y, 0.0f);
    SetPosition(point);
    oldPointBefore = point;
}

// Both effects are assigned from base values instead of multiplied onto the current ones, so a
// second call while still flying does not add up. RemoveEffectItemFly undoes them.
void HeroController::CreateEffectItemFly(float speedMore) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    if (Modules::parSpeedFly) engine::PlayEffect(*Modules::parSpeedFly);
    if (myCollider) {
        glm::vec3 scale = myCollider->transform().localScale();
        scale.x = kFlightBoxWidth * originScaleX;
        myCollider->transform().setLocalScale(scale);
    }
}

// Shared ending of all three flights. A factor of 1.0 means no extra speed, and only the x scale
// is restored, so a height changed by SetColliderHeight survives.
void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    if (Modules::parSpeedFly) engine::StopEffect(*Modules::parSpeedFly);
    if (myCollider) {
        glm::vec3 scale = myCollider->transform().localScale();
        scale.x = originScaleX;
        myCollider->transform().setLocalScale(scale);
    }
}

// --- starts -----------------------------------------------------------------------------------------------

// A flight (or the balloon) takes over from the other flights: their panels close, a worn board is put
// away until the hero runs on it again, and the jetpack or hoverbike in use ends without its fall.
void HeroController::TakeOverFromFlights(bool endRocket, bool endCable) {
    // The two flags name the flights to end, so a starting flight passes false for its own kind
    // and keeps its progress panel.
    if (endCable) RemoveProgress(TypeItems::hoverbike);
    if (endRocket) RemoveProgress(TypeItems::jetpack);
    skisHide = Modules::HideModelUseItem(transform(), worn::kSkis);
    // Flag and model are cleared directly instead of through RemoveCableItem. That way no ending
    // clip plays, and the speed factor and widened box stay as they are for whatever takes over.
    if (endCable && Modules::useCable) {
        Modules::useCable = false;
        Modules::RemoveModelUseItem(transform(), worn::kCable);
    }
    if (endRocket && Modules::useRocket) {
        Modules::useRocket = false;
        Modules::RemoveModelUseItem(transform(), worn::kRocket);
    }
    Modules::useJumper = false;
}

// The jetpack's own flag is neither set nor cleared here; only the hoverbike and the trampoline
// are ended. The magnet merely selects the variant of the clip kind.
void HeroController::SetAniAddRocket() {
    TakeOverFromFlights(false, true);
    typeAniRun = Modules::useMagnet ? T::runRocketMagnet : T::runRocket;
    PlayRunClip();
}

void HeroController::SetAniAddCable() {
    TakeOverFromFlights(true, false);
    typeAniRun = Modules::useMagnet ? T::runCableMagnet : T::runCable;
    PlayRunClip();
}

// Unlike the other two starts, this one does not go through TakeOverFromFlights, which would leave
// the old speed factor in place and clear useJumper.
void HeroController::SetAniAddJumper() {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    skisHide = Modules::HideModelUseItem(transform(), worn::kSkis);
    // Ending the other flight also takes its speed away: the trampoline flies at the track's own speed.
    if (Modules::useCable) RemoveCableItem(false);
    // False suppresses the ending clip, since the trampoline clip is started right after.
    if (Modules::useRocket) RemoveRocketItem(false);
    typeAniRun = T::runJumper;
    CallAniNew(aniRunJumper, T::runJumper, false, 1.0f, 0.0f, -1.0f);
    ResetDown(false, false);
}

// --- endings ----------------------------------------------------------------------------------------------

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(transform(), worn::kRocket);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    Modules::RemoveModelUseItem(transform(), worn::kCable);
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

// The trampoline has no worn model to take off, so only the flag, the optional clip and the shared
// effects are handled.
void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::SetAniRemoveJumperRocketCable() {
    // The choice depends on typeAniRun as the flight left it, so it is made before any other clip
    // starts. When nothing is to be played the current clip stays, and SetAniAfterFall runs either
    // way.
    const HeroClipChoice choice = hero_clips::FlightEndClip(*this, typeAniRun);
    if (choice.plays())
        CallAniNew(*choice.clip, choice.kind, choice.loop, choice.speedMore, choice.speedAdd, choice.maxSpeed);
    SetAniAfterFall();
}

// --- the balloon ------------------------------------------------------------------------------------------

void HeroController::SetAniAddBalloon() {
    TakeOverFromFlights(true, true);
    SetAniAfterFall();
    CallAniNew(aniMoveUp, T::balloonUp, false, 1.0f, 0.0f, -1.0f);
}

// Hands the hero over to RunFlyBalloon. The body turns kinematic without gravity or interpolation
// because the position is written each frame from then on. The climbing speed is fixed here for
// the whole ride.
void HeroController::FlyBalloon() {
    checkFalling = false;
    ResetCameraFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    SetBodyMode(true, false, false);
    mesFlyBalloon = true;
    ChangeHeightFog::Switch(world(), true); // the fog closes in as the balloon climbs
    runTimeFlying = 0.0f;
}

void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    const float dt = world().clock().deltaTime();
    const glm::vec3 position = transform().position();
    // Keeps the current x, while z is drawn back to 0 during the climb.
    const glm::vec3 top(position.x, balloonHeight, 0.0f);
    const glm::vec3 next = hero_math::MoveTowards(position, top, speedFlying * dt);
    SetPosition(next);
    // The ride has two phases. Below balloonHeight the method only climbs and tilts the camera;
    // the code after this return runs only at the top.
    if (next.y < balloonHeight) {
        LowerCameraPitch(kCameraPitchPerSecond * dt);
        return;
    }
    if (!isFlying) {
        // A new scene is laid under the balloon, once.
        isFlying = true;
        CameraController* camera = Camera();
        auto* terrain = camera != nullptr ? camera->gameObject().GetComponent<TerrainController>() : nullptr;
        if (terrain != nullptr) terrain->SetNewScene(-1);
        else world().ReportMissedCall("the main camera", TerrainController::kSetNewSceneMethod, "it carries no track streamer");
    }
    // Time counts only at the top, so a slow climb does not shorten the ride. With timeFlying at 2
    // seconds and frames of 0.02, the hover lasts about 100 frames.
    runTimeFlying += dt;
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

// Clearing isFlying re-arms the one-time scene change for the next ride. The balloon object and
// the fog are left alone until LandBalloon.
void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    checkFalling = true;
    isFlying = false;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    if (CameraController* camera = Camera()) camera->ResetDeltaPoint();
}

void HeroController::LandBalloon(engine::GameObject& ground) {
    HandleOnTerrain();
    CallAniNew(aniMoveDown, T::balloonDown, false, 1.0f, 0.0f, -1.0f);
    if (engine::GameObject* balloon = myHotAirBalloon.get()) {
        // The balloon stays behind on the track.
        balloon->SetParent(&ground, true);
        // Dropping an earlier request first leaves a single pending destruction, timed from this
        // landing.
        CancelInvoke(kDestroyBalloonMethod);
        Invoke(kDestroyBalloonMethod, kDestroyBalloonSeconds);
    }
    ChangeHeightFog::Switch(world(), false);
}

// Clearing the handle makes a repeated call harmless, as get() then yields null.
void HeroController::DestroyBalloon() {
    if (engine::GameObject* balloon = myHotAirBalloon.get()) world().Destroy(*balloon);
    myHotAirBalloon.reset();
}
