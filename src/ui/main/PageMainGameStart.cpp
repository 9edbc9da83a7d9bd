// The main page's start of a run: the start sequence after the transition, the start of play and the
// first-run guide.
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "ui/main/ButtonStatus.h"
#include "ui/main/PageMainGame.h"

#include <cmath>

namespace {

// Returns `to` itself once it is within maxStep, so repeated calls land exactly and never
// overshoot: from x = 0 to x = 10 in steps of 4 the results are 4, 8 and 10. The zero-distance
// test keeps the division below from dividing by zero, whatever maxStep is.
glm::vec3 StepTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 delta = to - from;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (distance <= maxStep || distance <= 0.0f) return to;
    return from + delta * (maxStep / distance);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null stands both for an empty handle and for an object without an EnemyController, so callers
// need a single check.
EnemyController* Chaser(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* chaser = object.get();
    return chaser != nullptr ? chaser->GetComponent<EnemyController>() : nullptr;
}

} // namespace

// Works from the menu state alone. The state changes before anything else happens, so a second
// call during the start or the run returns at once and cannot restart the sequence.
void PageMainGame::StartMainGame() {
    if (Modules::statusGame != StatusGame::menu) return;
    Modules::statusGame = StatusGame::start;
    // The menu has slid away: hidden, it costs nothing until the way back shows it.
    Show(containUIMenu, false);
    SetupCharacterStart();
}

// Prepares what UpdateStartSequence works from: the two targets, the waiting time and, through
// mesAniStart, the permission to run.
void PageMainGame::SetupCharacterStart() {
    const float h = Modules::pointHeroTerrain;
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    float clipLength = 0.0f;
    if (HeroController* hero = Hero()) {
        Modules::RemoveModelUseItem(hero->transform(), kSkisSlot);
        // Has to be read before the height is set to h below, because the start sequence brings
        // the hero back to this place.
        pointHeroTarget = hero->transform().position();
        // The runner turns round where the menu showed it, on the ground, before it takes its run place.
        const glm::vec3 show = hero->transform().position();
        hero->transform().setPosition({show.x, h, show.z});
        for (const auto& hidden : hero->listObjectHide)
            if (hidden) hidden->SetActive(false);
        clipLength = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
    }
    // A runner without its clip still waits the configured start.
    if (clipLength > 0.0f) timeAniStart = clipLength;
    // The clock is cleared on each start; time left from an earlier run would cut the sequence
    // short.
    runTimeAniStart = 0.0f;
    mesAniStart = true;
    if (EnemyController* chaser = Chaser(createEnemyLeft)) {
        chaser->CallAniMenu(chaser->aniRun, 1.0f);
        // Only x and z come from the controller. The height is the chaser's own, so its approach
        // stays level.
        pointEnemyLeftTarget = {chaser->pointX, chaser->transform().position().y, chaser->pointZNear};
    }
    Invoke(kHideCarPoliceMethod, kHideCarPoliceSeconds);
}

void PageMainGame::HideCarPolice() {
    if (carPolice) carPolice->SetActive(false);
}

// Meant to be called every frame; idle until SetupCharacterStart sets mesAniStart. It moves both
// figures and adds up the time, and the call that reaches timeAniStart runs the numbered steps
// once. With a wait of 1.0 s and frames of 0.4 s that is the third call, at 1.2 s.
void PageMainGame::UpdateStartSequence() {
    if (!mesAniStart) return;
    const float dt = world().clock().deltaTime();
    const float step = kStartMoveSpeed * dt;
    if (HeroController* hero = Hero())
        hero->transform().setPosition(StepTowards(hero->transform().position(), pointHeroTarget, step));
    if (engine::GameObject* chaser = createEnemyLeft.get())
        chaser->transform().setPosition(
            StepTowards(chaser->transform().position(), pointEnemyLeftTarget, step));
    runTimeAniStart += dt;
    if (runTimeAniStart < timeAniStart) return;

    // 1.
    mesAniStart = false;
    // Time ends the sequence, not arrival, so a hero still on its way is put on its target here.
    if (HeroController* hero = Hero()) hero->transform().setPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    // 2.
    Show(containUIPlay, true);
    LogOnce("the advert banner shows once the adverts are in the game");
    if (engine::GameObject* pause = buttonPause.get()) {
        if (auto* status = pause->GetComponent<ButtonStatus>()) {
            // Both cases set the button, so a state left by an earlier run does not carry over.
            if (Modules::startViewOnline)
                status->Disable();
            else
                status->Enable();
        }
    }
    // 3.
    CreateButtonItemBuys();
    SetupCharacterPlay();
    // CheckAvatarEnemy books itself again while no friends' scores are there, up to maxTime tries.
    Invoke(kCheckAvatarEnemyMethod, kCheckAvatarSeconds);
    // 4.
    Show(Modules::panelMissions, false);
    // ShowMissionsChallenge can only open panels, so one left open by an earlier run has to be
    // hidden first.
    Show(Modules::panelChallenge, false);
    // 5. The first-run guide.
    if (Modules::gameGuide == "YES") {
        if (Modules::startViewOnline) {
            Modules::gameGuide = "NO"; // an online race plays no guide; kept unsaved for the next run
        } else {
            // While the guide is up the mission and challenge panels stay hidden; RemoveGuide
            // opens them afterwards.
            Modules::SetAllowHoverbike(false);
            if (engine::GameObject* guide = Modules::panelGameGuide.get()) {
                guide->SetActive(true);
                if (engine::GameObject* text = guide->FindDescendant("TextGuide"))
                    if (auto* label = text->GetComponent<engine::Label>())
                        label->text = AllLanguages::Text(AllLanguages::playSwipeLeft);
            }
            Modules::distanceEnemy = 2;
        }
    } else {
        ShowMissionsChallenge();
    }
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = Hero()) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    // The chaser's run reset: its runner, its offset to it and its near place, with the run clip.
    if (EnemyController* chaser = Chaser(createEnemyLeft)) chaser->ReStart(false);
}

// Opens each panel only if its data is not empty. The challenge panel is also booked to hide
// itself through AudoHideChallenge, while the mission panel gets no timer here.
void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) {
        LogOnce("the mission panel's values come with missions and challenges");
        Show(Modules::panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        LogOnce("the challenge panel's values come with missions and challenges");
        Show(Modules::panelChallenge, true);
        Invoke(kAudoHideChallengeMethod, kAudoHideChallengeSeconds);
    }
}

void PageMainGame::AudoHideChallenge() {
    Show(Modules::panelChallenge, false);
}

void PageMainGame::RemoveGuide() {
    Show(Modules::panelGameGuide, false);
    ShowMissionsChallenge();
}
