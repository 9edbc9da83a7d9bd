#pragma once

#include <string_view>

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "run/hero/StatusHero.h"

#include <deque>
#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
} // namespace engine

class HeroController;

// The pursuer. It records where the hero is and what it does every physics step and replays that
// `timeDelayFollow` steps late, so it runs where the hero ran a moment ago and jumps where the hero
// jumped. How close it is follows the hub's distance level `Modules::distanceEnemy` (written by the
// hero): near, just behind the hero and visible; far, out of sight; caught, beside the fallen hero.
// Between near and far it runs (or drops back) along the track; it hides only once it is far.
class EnemyController : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;

    ENGINE_CLONEABLE(EnemyController)
    // Methods other code calls by name.
    static constexpr std::string_view kReStartMethod = "ReStart";
    static constexpr std::string_view kSetNearFarPointMethod = "SetNearFarPoint";
    static constexpr std::string_view kShowMeshMethod = "ShowMesh";
    static constexpr std::string_view kHideMeshMethod = "HideMesh";
    EnemyController() = default;
    EnemyController(const EnemyController& other) = default;

    // The blend towards the replayed place, per second of frame time.
    static constexpr float kFollowBlendPerSecond = 20.0f;
    // Where the pursuer stands when the scene sets nothing: a little to the left of the hero's lane,
    // near enough to show at the bottom of the run shot, and far enough back to be out of sight.
    static constexpr float kDefaultPointX = -1.2f;
    static constexpr float kDefaultPointZNear = -3.4f;
    static constexpr float kDefaultPointZFar = -30.0f;

    // --- scene configuration --------------------------------------------------------------------------
    engine::Handle<engine::Animation> aniEnemy; // the clip player (found on the object or below if empty)
    Clip aniRun, aniJump, aniFall;
    Clip aniStan;                          // standing over the fallen hero
    Clip aniAttack;                        // the catch
    Clip aniIdleStart;                     // waiting at the start
    float numEditSpeed = 0.75f;            // factor on every clip speed
    int timeDelayFollow = 10;              // how late the replay runs, in physics steps
    bool playAudio = true;                 // the near and far sounds
    int speedMoveNearFar = 15;             // speed between near and far, times the run speed
    float pointZNear = kDefaultPointZNear; // behind the hero (z < 0)
    float pointZFar = kDefaultPointZFar;   // farther behind than pointZNear
    float pointX = kDefaultPointX;         // x at the start of a run

    // --- state ------------------------------------------------------------------------------------------
    StatusHero mesRunAniNow = StatusHero::run; // the replayed hero status
    StatusHero mesRunAniOld = StatusHero::run; // the one whose clip was last shown
    glm::vec3 detalPoint{0.0f};                // hero position minus own position at the run start
    std::deque<glm::vec3> stepHero;            // recorded hero positions, oldest first
    std::deque<StatusHero> aniHero;            // recorded hero statuses, oldest first
    int oldDistanceEnemy = 1;                  // the distance level last acted on
    bool mesMoveNearFar = false;               // a move between near and far is under way
    bool overGame = false;                     // the crash clip has been played
    engine::Handle<HeroController> myHero;
    glm::vec3 pointNewEnemy{0.0f}; // where the replay wants the pursuer (x and y)
    float speedMove = 1.0f;        // speed of the current near/far move
    float pointFinalMove = 1.0f;   // z the current near/far move ends at
    int sightCheckMove = 1;        // +1 towards near, -1 towards far

    // --- operations -----------------------------------------------------------------------------------
    // Ready for a run: at the start of play (firstStart false also starts the run clip) and after a
    // continue.
    void ReStart(bool firstStart);
    // Straight to the place of the current distance level; with newPointX at pointX, else at the
    // current x.
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    void CallAniNew(const Clip& aniClip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    // A clip for the menu's start sequence at its own speed; returns its playing time (0 when nothing
    // could be played).
    float CallAniMenu(const Clip& aniClip, float speedAni);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    static bool Paused();
    void RecordAndReplay();
    void PlayCrashClip();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow(float deltaTime);
    void PlayAnimation(StatusHero status);
    void ReturnRunBasic();
    engine::AnimationState* PrepareClip(const Clip& clip);
};
