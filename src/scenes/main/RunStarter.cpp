/*
 * Runs the cycle from menu to run. ResetGame clears the last run, rebuilds the track and the
 * characters, and sets a timer for ClickPlayGame; that starts a short sequence which Update plays
 * out, and at its end SetupCharacterPlay restarts the hero and pursuer for the run. The hub's
 * statusGame goes to start and then to play along the way. Timers find their methods by name,
 * through the table filled in DeclareMethods. A reset may come at any point of the cycle, so it
 * first drops the timers and the sequence in progress.
 */
#include "scenes/main/RunStarter.h"

#include "platform/particles/PlayEffect.h"
#include "track/look/ChangeHeightFog.h"

#include "core/Modules.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "run/camera/CameraController.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "track/streaming/TerrainController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHeroAboveGround = 0.3f; // the menu hero is dropped onto the track from just above it

// An empty handle is passed over, so a scene without one of the pages can still be reset.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The continue's ring and the board's splinters play at the hero's feet: they ride on the hero of the
// run, and are taken off before that hero goes.
void CarryEffects(engine::GameObject* carrier) {
    // Called twice for each new hero: first with the page's container, so that destroying the old
    // hero doesn't take the effects along as its children, then with the new hero. With no hero
    // template they stay on the container.
    for (const auto* effect : {&Modules::parReborn, &Modules::parSkisCollider}) {
        engine::GameObject* object = effect->get();
        if (object == nullptr) continue;
        object->SetParent(carrier, false);
        object->transform().setLocalPosition(glm::vec3(0.0f));
    }
}

// Moves at most maxStep along the straight line and lands exactly on the target. With 10 units to
// go and a step of 0.15 it moves by 0.015 of the way; with 0.1 to go it returns the target and
// doesn't overshoot. The second test matters for a negative step, where a distance of zero would
// otherwise be a divisor.
glm::vec3 StepTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (distance <= maxStep || distance <= 0.0f) return to;
    return from + delta * (maxStep / distance);
}

} // namespace

void RunStarter::Start() { ResetGame(); }

void RunStarter::ResetGame() {
    // Drops every pending call of this object. A start left waiting would otherwise begin the new
    // run too early, and a left-over HideCarPolice would hide the newly parked car.
    CancelInvoke();
    // Without this, Update would go on with the old sequence, pull the new pursuer along and
    // switch the game to play while the menu shows.
    mesAniStart_ = false;
    // Back on the main page: the other pages are put away.
    Show(Modules::containMainGame, true);
    for (const auto* page : {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
                             &Modules::containHighScore, &Modules::containOpenBox})
        Show(*page, false);
    // Set by count: GCC 12 at -O3 misreads the copy of a one-letter literal here as overlapping (-Wrestrict).
    if (Modules::textCoinPlay) Modules::textCoinPlay->text.assign(1, '0');
    // The flight's speed lines stop, and the music loops on the page.
    if (Modules::parSpeedFly) engine::StopEffect(*Modules::parSpeedFly);
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &gameObject());

    // The order matters from here on: the characters come after the track, because the police car
    // is hung on the first piece of the rebuilt track and would otherwise be tied to an old one.
    Modules::ResetGame();
    if (terrain) terrain->ResetTerrain();
    if (camera) camera->CallStart();
    ChangeHeightFog::Switch(world(), false);
    CreateCharacters();
    // The run starts by itself after timeMenu seconds. The call goes by name, so the method has to
    // be in the table below.
    Invoke(kClickPlayGameMethod, timeMenu);
}

void RunStarter::CreateCharacters() {
    // The saved ground height lifts the camera rig, hero, car and pursuer alike, so they keep
    // their places relative to each other at any height.
    const float h = Modules::pointHeroTerrain;
    if (parentCam) parentCam->transform().setPosition({0.0f, h, 0.0f});

    engine::GameObject* container = Modules::containMainGame.get();
    CarryEffects(container);
    // The handle is emptied as well, so that without a template the later steps see no hero and
    // skip it.
    if (hero_) world().Destroy(*hero_);
    hero_.reset();
    if (heroTemplate) {
        engine::GameObject& hero = world().Instantiate(*heroTemplate, container);
        // The template is inactive and so is its copy; it is put in place first and switched on
        // after, so it doesn't appear at the template's position.
        hero.transform().setPosition({0.0f, h + kHeroAboveGround, 0.0f});
        hero.SetActive(true);
        hero_ = hero.handle();
        Modules::mainCharacter = hero_;
        CarryEffects(&hero);
        if (auto* controller = hero.GetComponent<HeroController>())
            controller->CallAniMenu(controller->aniActionMenu, 1.0f, true);
    }

    // HideCarPolice acts on whatever carPolice_ holds when it fires, so a call meant for the old
    // car must be gone before the handle names the new one.
    CancelInvoke(kHideCarPoliceMethod);
    if (policeCar) {
        if (carPolice_) world().Destroy(*carPolice_);
        // With no terrain or an empty list the parent is null, and the car is made without one.
        engine::GameObject* firstPiece =
            terrain && !terrain->listShowTerrain.empty() ? terrain->listShowTerrain.front().get() : nullptr;
        engine::GameObject& car = world().Instantiate(*policeCar, firstPiece);
        // Set in world space after the parent is given, so the piece's own position doesn't shift
        // it: at a ground height of 2 the car stands at (-5, 2, -9).
        car.transform().setPosition(pointPoliceCar + glm::vec3(0.0f, h, 0.0f));
        car.SetActive(true);
        carPolice_ = car.handle();
    }

    if (pursuer_) world().Destroy(*pursuer_);
    pursuer_.reset();
    if (pursuerTemplate) {
        engine::GameObject& pursuer = world().Instantiate(*pursuerTemplate, container);
        pursuer.transform().setPosition(pointStartEnemy + glm::vec3(0.0f, h, 0.0f));
        pursuer.SetActive(true);
        pursuer_ = pursuer.handle();
        if (auto* controller = pursuer.GetComponent<EnemyController>())
            controller->CallAniMenu(controller->aniIdleStart, 1.0f);
    }
}

void RunStarter::ClickPlayGame() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    StartMainGame();
}

void RunStarter::HideCarPolice() {
    // The car may have gone in the meantime, so the handle is checked first.
    if (carPolice_) carPolice_->SetActive(false);
}

void RunStarter::StartMainGame() {
    Modules::statusGame = StatusGame::start;
    // Counted from the start of the sequence and not from the first moment of play: with a
    // sequence of 1 second, the car goes 4 seconds into the run.
    Invoke(kHideCarPoliceMethod, kHideCarPoliceSeconds);
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    float clipLength = 0.0f;
    if (engine::GameObject* hero = hero_.get()) {
        // The hero's target is where it stands now. The sequence only plays its clip, and Update
        // puts it back on this spot at the end, whatever moved it meanwhile.
        pointHeroTarget_ = hero->transform().position();
        if (auto* controller = hero->GetComponent<HeroController>())
            clipLength = controller->CallAniMenu(controller->aniOhNoMenu, 1.0f, false);
    }
    if (engine::GameObject* pursuer = pursuer_.get()) {
        if (auto* controller = pursuer->GetComponent<EnemyController>()) {
            controller->CallAniMenu(controller->aniRun, 1.0f);
            // Side and depth come from the pursuer's controller, while the height stays its own,
            // so it closes in without rising or sinking.
            pointEnemyTarget_ = {controller->pointX, pursuer->transform().position().y, controller->pointZNear};
        }
    }
    // The longer one wins: 1.0 against a clip of 1.6 gives 1.6, so the clip isn't cut off. Without
    // a hero the clip length is 0 and timeAniStart decides.
    lengthAniStart_ = std::max(timeAniStart, clipLength);
    runTimeAniStart_ = 0.0f;
    mesAniStart_ = true;
}

void RunStarter::Update() {
    if (mesAniStart_) {
        // Scaled by the frame time, so the speed doesn't depend on the frame rate: 7.5 units a
        // second over a frame of 0.02 seconds is a step of 0.15.
        const float step = speedAniStart * world().clock().deltaTime();
        if (engine::GameObject* pursuer = pursuer_.get())
            pursuer->transform().setPosition(StepTowards(pursuer->transform().position(), pointEnemyTarget_, step));
        runTimeAniStart_ += world().clock().deltaTime();
        if (runTimeAniStart_ >= lengthAniStart_) {
            // Cleared before the run is set up, so this end part runs once per start.
            mesAniStart_ = false;
            if (engine::GameObject* hero = hero_.get()) hero->transform().setPosition(pointHeroTarget_);
            Modules::statusGame = StatusGame::play;
            SetupCharacterPlay();
        }
    }
}

void RunStarter::SetupCharacterPlay() {
    if (Modules::gameGuide == "YES") {
        // The first-run guide is shown by the main page and may end with the head-start button, neither of
        // which is in the game yet: until they are, runs start without it (and it is kept for later, unsaved).
        engine::Log::Info("the first-run guide waits for the main page and the boost buttons; this run starts without it");
        Modules::gameGuide = "NO";
    }
    if (engine::GameObject* hero = hero_.get()) {
        if (auto* controller = hero->GetComponent<HeroController>()) {
            controller->SetupShowMenu(0);
            controller->ReStart();
        }
    }
    // As with the hero, both the object and its controller are checked, so a run can begin without
    // a pursuer.
    if (engine::GameObject* pursuer = pursuer_.get())
        if (auto* controller = pursuer->GetComponent<EnemyController>()) controller->ReStart(false);
}

void RunStarter::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    // The names given to Invoke and CancelInvoke are these same constants. A method called by name
    // needs its entry here, after the base class has added its own.
    table.Add(kResetGameMethod, &RunStarter::ResetGame);
    table.Add(kClickPlayGameMethod, &RunStarter::ClickPlayGame);
    table.Add(kHideCarPoliceMethod, &RunStarter::HideCarPolice);
}
