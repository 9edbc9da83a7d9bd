/*
 * Moves the hero frame by frame from a shared set of flags. A swipe command checks that the hero
 * is free, then sets the target and flags of a move and starts its clip. Update carries the move
 * on, and on arrival the flags are cleared and the one command queued in addMoreMove is replayed.
 * The same Update polls for finished clips to bring the hero back to running, and ends the run
 * when the hero leaves the world. ReStart puts this state back to the middle lane and schedules
 * the timed calls.
 */
#include "run/hero/HeroController.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/animation/Animation.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroExtension.h"
#include "run/hero/MoveTowards.h"
#include "track/look/ShadowFixed.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

constexpr const char* kGuideYes = "YES";

bool GuideRunning() {
    return Modules::gameGuide == kGuideYes;
}

} // namespace

// --- the behaviour's life ----------------------------------------------------------------------------

void HeroController::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    if (myCollider) {
        const engine::Transform& box = myCollider->transform();
        // MoveDown squashes the box to half of these values, so they have to be read while the box
        // still has its full size.
        originScaleY = box.localScale().y;
        originScaleX = box.localScale().x;
        originPointY = box.localPosition().y;
    }
}

void HeroController::Start() {
    RefreshExtensions();
}

void HeroController::RefreshExtensions() {
    extensions_.clear();
    for (engine::Component* component : gameObject().components()) {
        // The list keeps handles to the Behaviour side of each extension, and ForEachExtension
        // casts back, skipping a handle that yields null. An extension added after Start is not
        // told anything until this runs again.
        if (dynamic_cast<HeroExtension*>(component) == nullptr) continue;
        if (engine::Behaviour* behaviour = component->AsBehaviour()) extensions_.emplace_back(behaviour);
    }
}

void HeroController::ForEachExtension(const std::function<void(HeroExtension&)>& call) {
    const auto extensions = extensions_; // an extension may refresh the list while it is told
    for (const auto& handle : extensions)
        if (auto* extension = dynamic_cast<HeroExtension*>(handle.get())) call(*extension);
}

bool HeroController::AnyExtension(const std::function<bool(HeroExtension&)>& call) {
    bool any = false;
    // The call stands left of the || so that every extension is told, even after one has already
    // answered true.
    ForEachExtension([&](HeroExtension& extension) { any = call(extension) || any; });
    return any;
}

void HeroController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kUpdateFarEnemyMethod, &HeroController::UpdateFarEnemy);
    table.Add(kCheckCeintBlockMethod, &HeroController::CheckCeintBlock);
    table.Add(kReStartMethod, &HeroController::ReStart);
    table.Add(kSetStopGameMethod, &HeroController::SetStopGame);
    table.Add(kSetupShowMenuMethod, &HeroController::SetupShowMenu);
    table.Add(kUpdateXPointMethod, &HeroController::UpdateXPoint);
    table.Add(kAudoHideChallengeMethod, &HeroController::AudoHideChallenge);
    table.Add(kDestroyBalloonMethod, &HeroController::DestroyBalloon);
    table.Add(kRemoveGuideMethod, &HeroController::RemoveGuide);
}


engine::Rigidbody* HeroController::body() const {
    return body_.get();
}

bool HeroController::Flying() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

void HeroController::Update() {
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;

    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    if (engine::Rigidbody* rb = body(); rb != nullptr && rb->IsSleeping()) rb->WakeUp();

    // The steps above also run after a crash and in the balloon scene, where falls and clip
    // endings still need handling. The limits below count only during play; the status is read
    // again because ReturnRunBasic may just have changed it.
    if (Modules::statusGame != StatusGame::play) return;
    const glm::vec3 position = transform().position();
    // Tested before the world limit and left with a return, so dropping below -5 on the bonus road
    // starts the descent instead of ending the run.
    if (Modules::useBonus && position.y < kFallOffBonusRoad) {
        ForEachExtension([](HeroExtension& extension) { extension.SetDownBonusRoad(0); });
        return;
    }
    if (position.y < kFallOutOfWorld || position.x > kLaneWorldEdge || position.x < -kLaneWorldEdge) {
        Modules::startViewOnline = false;
        Modules::statusGame = StatusGame::over;
        Modules::HandleGameOver();
    }
}

// --- clip completion and the return to running --------------------------------------------------------

void HeroController::ReturnRunBasic() {
    // Without a clip player this is false, so each wait for a clip below counts as finished at
    // once.
    const bool playing = aniHero && aniHero->isPlaying();
    if (Modules::statusGame == StatusGame::flyScene &&
        (mesAniRunNow == TypeAniRun::balloonUp || mesAniRunNow == TypeAniRun::balloonDown) && !playing) {
        // The end of the landing clip gives play back; the end of the climb clip starts the ride,
        // with the looping driver clip set before FlyBalloon.
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
        } else {
            CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, Modules::maxSpeedAni);
            FlyBalloon();
        }
        return;
    }
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB && !playing) {
        ForEachExtension([](HeroExtension& extension) { extension.ShowPanelCrack(); });
        return;
    }
    // Looping run clips are left alone; a one-shot clip such as a jump or side step leads back to
    // running once it has stopped.
    if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !playing) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    if (ResetDown(true, true)) return;
    if (overBonusRoad) return;
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    // The board call ends in the run clip of the current kind, with or without the magnet. This
    // branch returns before AutoControlLast, so a queued command keeps waiting.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet)
            CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, true, 1.0f, Modules::moreSpeedAni,
                       Modules::maxSpeedAni);
        else if (typeAniRun == TypeAniRun::runSkis)
            CallAniNew(aniRunSkis, TypeAniRun::runSkis, true, 1.0f, Modules::moreSpeedAni,
                       Modules::maxSpeedAni);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip();
    statusHero = StatusHero::run;
    AutoControlLast();
}

// --- commands ---------------------------------------------------------------------------------------

void HeroController::MoveLeft(bool checkMoreMove) {
    MoveSide(true, checkMoreMove);
}
void HeroController::MoveRight(bool checkMoreMove) {
    MoveSide(false, checkMoreMove);
}

void HeroController::MoveSide(bool left, bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // During a push-back or another lane move the swipe is not carried out. With checkMoreMove it
    // takes the single queue place, replacing what waited there; otherwise it is dropped.
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = left ? 1 : 2;
        return;
    }
    // The outer lanes are -1 and 1. In an ordinary run a swipe there still goes ahead: from lane 1
    // the target is lane 2, x = 10 at the initial spacing of 5. The guide, the bonus road and
    // flights refuse it.
    const bool atEdge = left ? numberLaneOld < 0 : numberLaneOld >= 1;
    if (atEdge && (GuideRunning() || Modules::useBonus || Flying())) return;

    GuideStep(left ? 0 : 1);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(left);
    // In mid-jump the jump clip goes on playing; the side clip is for a hero on the ground or in
    // flight.
    if ((doneJumpHero || Flying()) && !checkFalling) PlaySideClip(left);
}

void HeroController::MoveHero(bool moveLeft) {
    // On a wall ride a swipe towards the ridden wall is ignored, while a swipe away starts an
    // ordinary move from numberLaneOld.
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCameraFollow();
    oldPointBefore =
        glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, transform().position().y, 0.0f);
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = 0;
}

void HeroController::RunMoveHero() {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
        mesStartMove = false;
    if (stopMoveLeftRight || !mesStartMove) return;
    const glm::vec3 position = transform().position();
    const glm::vec3 target(static_cast<float>(numberLaneNew) * moveLeftRight, position.y, 0.0f);
    const glm::vec3 next = hero_math::MoveTowards(position, target, speedMove * world().clock().deltaTime());
    SetPosition(next);
    // Multiplying by the direction makes one test serve both ways. Going right to x = 5, 4.8 gives
    // 0.2 and the move goes on; going left to -5, -4.8 gives -0.2 times -1, again 0.2. At 0 the
    // hero has arrived.
    if ((target.x - next.x) * static_cast<float>(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    const glm::vec3 snapped(static_cast<float>(numberLaneNew) * moveLeftRight, transform().position().y,
                            0.0f);
    SetPosition(snapped);
    // The lane and the done flag must be up to date before AutoControlLast: a replayed swipe
    // counts from numberLaneOld, and with doneMoveLeftRight still false it would only be queued
    // again.
    numberLaneOld = numberLaneNew;
    oldPointBefore = snapped;
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    // The commands are replayed with checkMoreMove true, so one that is still blocked goes back
    // into the queue. A queued side swipe is not replayed when the hero already stands in the
    // outer lane on that side.
    switch (addMoreMove) {
    case 1:
        if (numberLaneOld != -1) MoveLeft(true);
        break;
    case 2:
        if (numberLaneOld != 1) MoveRight(true);
        break;
    case 3:
        MoveUp(true);
        break;
    case 4:
        MoveDown(true);
        break;
    default:
        break;
    }
}

void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    GuideStep(2);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    JumpHero();
    PlayJumpClip();
    statusHero = StatusHero::jump;
    SetActiveShadow(false);
}

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // doneJumpHero is not tested, so a roll may break off a jump: the push drives the hero down
    // and the jump flags are cleared below. A jump, by contrast, has to wait for the one before
    // it.
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    GuideStep(3);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    SetRigibodyNormal();
    AddForceHero(kRollPush);
    PlayDownClip();
    // Halving the offset along with the height keeps the underside in place: a centred box of
    // height 1 at 0.5 and one of height 0.5 at 0.25 both reach down to 0.
    SetColliderHeight(originScaleY * 0.5f, originPointY * 0.5f);
    isDown = true;
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    // A roll on a wall ride leaves the wall by a push-back. The barriers around are gathered
    // first, and the lane move is then marked as halted so that RunMoveHero does not pull against
    // the push.
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(1.0f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
    }
}

// --- the first-run guide ------------------------------------------------------------------------------

void HeroController::GuideStep(int requiredStep) {
    // Only the awaited swipe advances the guide: 0 left, 1 right, 2 jump, 3 roll. At step 1
    // another left swipe passes 0 and changes nothing. The step moves on even when there is no
    // panel to show it.
    if (!GuideRunning() || Modules::stepGuide != requiredStep) return;
    struct Step {
        const AllLanguages::Table* text;
        float arrowAngle; // < 0: the arrow is hidden
    };
    static const Step kSteps[] = {
        {&AllLanguages::playSwipeRight, 180.0f},   // after the left swipe
        {&AllLanguages::playSwipeUp, 270.0f},      // after the right swipe
        {&AllLanguages::playSwipeDown, 90.0f},     // after the jump
        {&AllLanguages::playUseHoverboard, -1.0f}, // after the roll
    };
    const Step& step = kSteps[requiredStep];
    Modules::stepGuide = requiredStep + 1;
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (panel == nullptr) return;
    if (engine::GameObject* text = panel->FindChild("TextGuide"))
        if (auto* label = text->GetComponent<engine::Label>()) label->text = AllLanguages::Text(*step.text);
    if (engine::GameObject* arrow = panel->FindChild("ArrowGuide")) {
        if (step.arrowAngle < 0.0f) {
            arrow->SetActive(false);
        } else {
            arrow->SetActive(true);
            arrow->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, step.arrowAngle));
        }
    }
}

// --- set-up ----------------------------------------------------------------------------------------

void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    // Below 1 only the flag is stored; a body or box destroyed by an earlier call is not put back.
    if (indexValue < 1) return;
    if (engine::Rigidbody* rb = body()) world().Destroy(*rb);
    body_.reset();
    if (myCollider) world().Destroy(*myCollider);
    // From 2 up the copy also drops its ground shadow.
    if (indexValue >= 2)
        if (auto* shadow = gameObject().GetComponent<ShadowFixed>()) world().Destroy(*shadow);
}

void HeroController::ResetStatus() {
    mesStartMove = false;
    mesStartJump = false;
    mesStartBack = false;
    doneMoveLeftRight = true;
    doneJumpHero = true;
    doneBackHero = true;
}

void HeroController::ReStart() {
    if (onlyShowMenu > 0) return;
    ResetCameraFollow();
    ResetStatus();
    ResetDown(false, false);
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    const glm::vec3 start(0.0f, transform().position().y, 0.0f);
    SetPosition(start);
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(kSettlePush);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
    // Calls still pending from the previous run go first; otherwise a second ceiling watch would
    // run beside the old one and an old pursuer step could come early.
    CancelInvoke();
    Invoke(kUpdateFarEnemyMethod, static_cast<float>(Modules::timeFarEnemy));
    InvokeRepeating("CheckCeintBlock", kCeilingWatchPeriod, kCeilingWatchPeriod);
}

void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f);
    // Under the stop status set next, Update returns at once, so this fallB does not lead to
    // ShowPanelCrack, which needs the over status.
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    CancelInvoke();
}

void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy += 1;
    // Each call adds one step up to 2: 0 becomes 1, 1 becomes 2, and 2 goes to 3 and back to 2.
    if (Modules::distanceEnemy >= 3) Modules::distanceEnemy = 2;
}

// --- walking off an edge --------------------------------------------------------------------------------

void HeroController::OnCollisionExit(const engine::Collision& collision) {
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
    // Only leaving the object last stood on counts, with id 0 meaning none. Lane moves, jumps and
    // push-backs are left out because the hero leaves the ground on purpose there.
    if (collision.otherObjectId == 0 || collision.otherObjectId != checkEnterExitCol) return;
    if (mesStartMove || mesStartJump || mesStartBack) return;
    SetRigibodyNormal();
    AddForceHero(kSettlePush);
    // The push alone settles the hero over a drop with ground closer than 5.5. Only a deeper one,
    // when not rolling, sets checkFalling, which makes the next ground contact a landing.
    if (!isDown && !CheckNearGround(kNearGround)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraFollow();
    }
}

// --- the camera -----------------------------------------------------------------------------------------

CameraController* HeroController::Camera() {
    if (!camera_) camera_ = CameraController::FindMain(world());
    return camera_.get();
}

void HeroController::ResetCameraFollow() {
    if (CameraController* camera = Camera()) camera->timeFollow = camera->originTimeFollow;
}

void HeroController::SetCameraFollow(float timeFollow) {
    if (CameraController* camera = Camera()) camera->timeFollow = timeFollow;
}

void HeroController::LowerCameraPitch(float degrees) {
    CameraController* camera = Camera();
    if (camera == nullptr) return;
    glm::vec3 angles = camera->transform().eulerAngles();
    // Euler angles read back in [0, 360): a pitch just above 0 is small, one near 360 is negative.
    if (angles.x > 180.0f) angles.x -= 360.0f;
    // The pitch stops at level: 20 lowered by 1.4 gives 18.6, while 1 lowered by 1.4 gives 0, as
    // does a reading of 350, which is -10 after the wrap.
    angles.x = std::max(0.0f, angles.x - degrees);
    camera->transform().setEulerAngles(angles);
}

void HeroController::SetPosition(const glm::vec3& position) {
    // Whatever z the caller passes is replaced by 0, which holds the hero in the plane that the
    // track scrolls through.
    transform().setPosition(glm::vec3(position.x, position.y, 0.0f));
}
