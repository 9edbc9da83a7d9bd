/*
 * Draws by chance whether a placed obstacle shows, then moves it and tests its horn in fixed steps
 * during play. CallStart filters by run status and distance and leaves the draw to Decide. A won
 * draw sets startNow, which FixedUpdate needs before it does anything; a lost one hides the
 * obstacle and restarts objectOther.
 */
#include "run/contacts/BarrierController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/object/Transform.h"
#include "run/contacts/Draw.h"
#include "run/pickups/RestartInPlace.h"

namespace {

constexpr float kHalf = 0.5f;

bool GuideRunning() { return Modules::gameGuide == "YES"; }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// The position is taken as the middle of the length: at z 80 with length 10 the near end is at 75.
float BarrierController::NearEnd() const { return transform().position().z - kHalf * lengthBarrier; }

void BarrierController::Hide() { gameObject().SetActive(false); }

void BarrierController::ResetBarrier() { startNow = false; }

void BarrierController::CallStart() {
    // The first-run guide keeps the track clear.
    if (GuideRunning()) {
        Hide();
        return;
    }
    // Outside play an obstacle appears only far enough ahead, so nothing pops up under the hero's nose
    // during the opening or while a balloon lands.
    const bool farAhead = NearEnd() > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
    case StatusGame::play: Decide(); return;
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene:
        if (farAhead) Decide();
        else Hide();
        return;
    case StatusGame::bonusEffect:
        if (Modules::useBonus || farAhead) Decide();
        else Hide();
        return;
    default: Hide(); return;
    }
}

void BarrierController::Decide() {
    // This refusal hides the obstacle without placing objectOther; a lost draw below does place
    // it.
    if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= kShortBarrier) {
        Hide();
        return;
    }
    // Draws run from 0 to 99, so 100 always shows and 0 never does.
    if (DrawPercent() < percentShow) {
        gameObject().SetActive(true);
        SetActive(listLights, false);
        // Cleared so that an obstacle placed again gets a new horn test.
        statusPlay = false;
        startNow = true;
        return;
    }
    Hide();
    PlaceOther();
}

void BarrierController::PlaceOther() {
    if (engine::GameObject* other = objectOther.get()) RestartInPlace(*other);
}

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    const float nearEnd = NearEnd();
    if (nearEnd <= Modules::rangeRunObj)
        transform().Translate(glm::vec3(0.0f, 0.0f, speedMove * Modules::speedGame));
    // With length 10, rangeHireBack 20 and farMoreHide 5, it hides once the near end is at -35 or
    // less. nearEnd was read before this step's move.
    if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        Hide(); // well behind the hero
        return;
    }
    if (!statusPlay && transform().position().z <= distancePlay) HornTest();
}

void BarrierController::HornTest() {
    // Set before the checks, so a hero out of reach or a lost draw uses up the one test of this
    // placement.
    statusPlay = true;
    engine::GameObject* hero = Modules::mainCharacter.get();
    if (hero == nullptr) return;
    const glm::vec3 heroAt = hero->transform().position();
    const glm::vec3 at = transform().position();
    if (std::abs(heroAt.y - at.y) > kHornReachY || std::abs(heroAt.x - at.x) > kHornReachX) return;
    if (DrawPercent() >= percentPlay) return;
    if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
    SetActive(listLights, true);
}

void BarrierController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &BarrierController::CallStart);
    table.Add(kResetBarrierMethod, &BarrierController::ResetBarrier);
}
