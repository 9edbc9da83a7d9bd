/*
 * Turns the hero's recorded path into the pursuer's movement and clips. Physics steps fill two
 * queues and take from them the delayed x, y and status; each frame then blends the position
 * towards that point and changes the clip to suit. Depth is handled apart from this: z follows the
 * distance level through the near/far move. ReStart has to find the hero and measure the offset
 * first, since nothing is recorded or replayed while myHero is empty.
 */
#include "run/pursuer/EnemyController.h"

#include "core/Modules.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/hero/HeroController.h"

#include <algorithm>

namespace {

// A clip started with no cap on its speed.
constexpr float kNoSpeedCap = -1.0f;

// Lands exactly on the target when it is within one step, so it does not overshoot: from z -30
// towards -3.4 with a step of 2 gives -28. The zero test keeps the division from running on equal
// points.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

} // namespace

void EnemyController::Awake() {
    // A player set in the scene is kept; the search runs only when the handle is empty.
    if (!aniEnemy) aniEnemy = gameObject().GetComponentInChildren<engine::Animation>(true);
    // Waiting at the start line until the run begins.
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0.0f, kNoSpeedCap);
}

void EnemyController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kReStartMethod, &EnemyController::ReStart);
    table.Add(kSetNearFarPointMethod, &EnemyController::SetNearFarPoint);
    table.Add(kShowMeshMethod, &EnemyController::ShowMesh);
    table.Add(kHideMeshMethod, &EnemyController::HideMesh);
}


// --- clips -------------------------------------------------------------------------------------------

engine::AnimationState* EnemyController::PrepareClip(const Clip& clip) {
    // Without a player or a clip the result is null, and both callers then return without playing
    // anything.
    if (!aniEnemy || !clip) return nullptr;
    engine::AnimationState* state = aniEnemy->state(clip->name());
    if (state == nullptr) {
        // A clip the player has not been given yet joins it under its own name.
        aniEnemy->AddClip(clip);
        // Looked up again because the first search found no state to hand back.
        state = aniEnemy->state(clip->name());
    }
    return state;
}

void EnemyController::CallAniNew(const Clip& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
    engine::AnimationState* state = PrepareClip(aniClip);
    if (state == nullptr) return;
    // Set once a state is at hand, so a clip that cannot be played leaves the replayed status as
    // it was.
    mesRunAniNow = typeAni;
    float speed = numEditSpeed * speedMore + speedAdd;
    if (maxSpeed != kNoSpeedCap && speed > maxSpeed) speed = maxSpeed;
    state->setSpeed(speed);
    // Rewinds the clip, so that starting one that is already under way plays it from the
    // beginning.
    state->setTime(0.0f);
    state->setWrapMode(loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    aniEnemy->Play(state->name());
}

// Unlike CallAniNew it leaves mesRunAniNow, the clip's time and its wrap mode alone. A clip of 2
// seconds at speed 0.5 reports 4.
float EnemyController::CallAniMenu(const Clip& aniClip, float speedAni) {
    engine::AnimationState* state = PrepareClip(aniClip);
    // A clip at no speed never ends: there is no playing time to report.
    if (state == nullptr || !(speedAni > 0.0f)) return 0.0f;
    const float length = state->length();
    state->setSpeed(speedAni);
    aniEnemy->Play(state->name());
    return length / speedAni;
}

// Running alone takes the run's extra speed and its cap; jump and fall play at numEditSpeed.
void EnemyController::PlayAnimation(StatusHero status) {
    switch (status) {
    case StatusHero::fall:
        CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0.0f, kNoSpeedCap);
        break;
    case StatusHero::jump:
        CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0.0f, kNoSpeedCap);
        break;
    case StatusHero::run:
        CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
        break;
    default:
        break; // the pursuer has no clip of its own for the other statuses
    }
}

// --- placement ---------------------------------------------------------------------------------------

void EnemyController::ReStart(bool firstStart) {
    // Entries left in the queues would replay the path of the earlier run, and a set overGame
    // would hold back the next crash clip.
    overGame = false;
    stepHero.clear();
    aniHero.clear();
    // Must come before detalPoint is measured, as it moves the pursuer. With the hero at x 0 and
    // the pursuer at -1.2 the offset is 1.2, so a recorded hero x of 3 is replayed as 1.8.
    SetNearFarPoint(true);
    engine::GameObject* hero = Modules::mainCharacter.get();
    myHero = hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
    if (hero != nullptr) detalPoint = hero->transform().position() - transform().position();
    if (!firstStart)
        CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    glm::vec3 point = transform().position();
    if (newPointX) point.x = pointX;
    if (const engine::GameObject* hero = Modules::mainCharacter.get())
        point.y = hero->transform().position().y;
    // Level 0 counts as near here, although Update starts no move for it.
    const bool near = Modules::distanceEnemy < 2;
    point.z = near ? pointZNear : pointZFar;
    transform().setPosition(point);
    // The follow target moves along with the object; otherwise the next frames would blend it back
    // towards the old place.
    pointNewEnemy = point;
    if (near)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    // On the bonus road the pursuer stays out of the picture whatever the distance level says.
    if (Modules::useBonus) return;
    for (const auto& child : gameObject().children())
        child->SetActive(true);
}

// Switches off the children and not the object itself, so the pursuer goes on recording and moving
// while hidden.
void EnemyController::HideMesh() {
    for (const auto& child : gameObject().children())
        child->SetActive(false);
}

// --- recording and replay ----------------------------------------------------------------------------

bool EnemyController::Paused() {
    // The statuses over and stop are not listed, so the crash clip and the last approach still run
    // after a fall.
    const StatusGame status = Modules::statusGame;
    return status == StatusGame::menu || status == StatusGame::start || status == StatusGame::pause;
}

void EnemyController::FixedUpdate() {
    if (world().clock().timeScale() <= 0.0f || Paused()) return;
    RecordAndReplay();
}

void EnemyController::RecordAndReplay() {
    const HeroController* hero = myHero.get();
    if (hero == nullptr) return;
    // Both queues are filled and emptied together, so an entry in one belongs to the entry at the
    // same place in the other.
    stepHero.push_back(hero->transform().position());
    aniHero.push_back(hero->statusHero);

    // Keep timeDelayFollow steps in hand: the entry replayed now was recorded that many steps ago.
    const std::size_t delay = static_cast<std::size_t>(std::max(timeDelayFollow, 0));
    // With a delay of 10 the first ten steps only record; the eleventh replays the first entry and
    // brings the queue back to ten. The clamp above matters because a negative delay would turn
    // into a huge unsigned number.
    if (stepHero.size() <= delay) return;

    const glm::vec3 replay = stepHero.front() - detalPoint;
    // Keeps the pursuer's own z, which belongs to the near/far move.
    pointNewEnemy = glm::vec3(replay.x, replay.y, transform().position().z);
    // Once the run is over it closes in on the lane the hero fell in.
    if (Modules::statusGame == StatusGame::over) pointNewEnemy.x = hero->GetOldPoint().x;
    mesRunAniNow = aniHero.front();
    stepHero.pop_front();
    aniHero.pop_front();
}

// --- each frame --------------------------------------------------------------------------------------

void EnemyController::Update() {
    if (world().clock().timeScale() <= 0.0f || Paused()) return;
    const float deltaTime = world().clock().deltaTime();
    const StatusGame status = Modules::statusGame;

    if (status == StatusGame::over || status == StatusGame::stop) PlayCrashClip();

    const int distance = Modules::distanceEnemy;
    // Level 0 starts no move and is not remembered, so going from 1 to 0 and back to 1 does not
    // repeat the approach or its sound.
    if (distance != oldDistanceEnemy && distance != 0) {
        oldDistanceEnemy = distance;
        MoveNearFarFollow();
    }
    // Runs before the position is read below, so the blend in x and y carries the new z along.
    RunMoveNearFarFollow(deltaTime);

    engine::Transform& self = transform();
    const glm::vec3 current = self.position();
    const glm::vec3 wanted(pointNewEnemy.x, pointNewEnemy.y, current.z);
    // At 0.02 s a frame covers 0.4 of the remaining way. From 0.05 s on the cap holds it at 1,
    // which keeps a slow frame from overshooting.
    const float blend = std::min(kFollowBlendPerSecond * deltaTime, 1.0f);
    self.setPosition(current + (wanted - current) * blend);

    // The old status is updated even when PlayAnimation has no clip for the new one, so the change
    // is handled once.
    if (mesRunAniNow != mesRunAniOld && status == StatusGame::play) {
        PlayAnimation(mesRunAniNow);
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

void EnemyController::PlayCrashClip() {
    if (overGame) return;
    const HeroController* hero = myHero.get();
    if (hero == nullptr) return;
    switch (hero->statusHero) {
    case StatusHero::fallC:
        CallAniNew(aniAttack, StatusHero::fallC, false, 1.0f, 0.0f, kNoSpeedCap);
        break;
    case StatusHero::fallB:
        CallAniNew(aniStan, StatusHero::fallB, false, 1.0f, 0.0f, kNoSpeedCap);
        break;
    case StatusHero::fallA:
        CallAniNew(aniStan, StatusHero::fallA, false, 1.0f, 0.0f, kNoSpeedCap);
        break;
    default:
        return; // not down yet: try again next frame
    }
    overGame = true;
}

// Fixes the speed for the whole move from the run speed at its start: 15 at a speedGame of 2 gives
// 30. The mesh is shown at once when approaching, but when dropping back it is hidden on arrival,
// so the pursuer is seen leaving.
void EnemyController::MoveNearFarFollow() {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (Modules::distanceEnemy >= 2) {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else {
        if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow(float deltaTime) {
    if (!mesMoveNearFar) return;
    engine::Transform& self = transform();
    glm::vec3 point = self.position();
    point = MoveTowards(point, glm::vec3(point.x, point.y, pointFinalMove), speedMove * deltaTime);
    self.setPosition(point);
    // The sign makes one test serve both directions. Towards near, from -10 to -3.4, it is 6.6 *
    // 1; towards far, from -10 to -30, it is -20 * -1. Both stay positive until the end point is
    // reached or passed.
    if ((pointFinalMove - point.z) * static_cast<float>(sightCheckMove) <= 0.0f) {
        mesMoveNearFar = false;
        // The level is read again on arrival, so a pursuer that is near by then stays visible.
        if (Modules::distanceEnemy >= 2) HideMesh();
    }
}

void EnemyController::ReturnRunBasic() {
    // After a crash the clip that ended is not started again.
    if (Modules::statusGame == StatusGame::over || !aniEnemy) return;
    // A clip that ended is started again for the action still replayed (a jump repeats while the hero
    // is still in the air); a fall holds its last pose.
    if (!aniEnemy->isPlaying() && mesRunAniNow != StatusHero::fall) PlayAnimation(mesRunAniNow);
}
