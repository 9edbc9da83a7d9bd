/*
 * Turns pointer and key input into calls on the hero and drives the page's per-frame steps.
 * InputButtonDown records where a press starts and arms firstSwipe, InputButtonStay fires one
 * swipe past a threshold and disarms it, and InputButtonUp clears the record; ReadKeys joins them
 * at Swipe and DoubleTap. They share pressing_, firstSwipe and oldSwipe, which a pause or a hidden
 * page resets so that no half-finished press survives. Thresholds are kept in reference pixels and
 * scaled by ScreenScale before they meet real pointer positions.
 */
#include "ui/main/PageMainGame.h"

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "platform/ui/PointerRelay.h"
#include "run/hero/HeroController.h"

#include <algorithm>
#include <cmath>

namespace {

// The result is stored in oldSwipe, where empty means no swipe yet, so each direction needs a name
// that is not empty.
std::string_view NameOf(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::left:
        return "left";
    case SwipeDirection::right:
        return "right";
    case SwipeDirection::up:
        return "up";
    case SwipeDirection::down:
        return "down";
    }
    return {};
}

// Asks for the state in the hierarchy, so a dialog under a hidden parent counts as not shown.
bool Shown(const engine::Handle<engine::GameObject>& dialog) {
    const engine::GameObject* object = dialog.get();
    return object != nullptr && object->activeInHierarchy();
}

} // namespace

// The configured thresholds are copied before any sensitivity is applied. UpdateValueSensitivity
// adds to these copies, so calling it repeatedly does not add up.
void PageMainGame::Awake() {
    ShareReferences();
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
}

HeroController* PageMainGame::Hero() const {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
}

void PageMainGame::UpdateValueSensitivity() {
    // The slider's range; a stored value out of it must not make the thresholds vanish or explode.
    const int sensitivity = std::clamp(Modules::valueSensitivity, 0, 100);
    // Higher sensitivity means a shorter swipe. From a configured 50: sensitivity 50 shifts by 0,
    // 100 by -10 (threshold 40), 0 by +10 (threshold 60), and 73 gives -4.6, rounded to -5
    // (threshold 45).
    const float shift = std::round(static_cast<float>(50 - sensitivity) / 10.0f * 2.0f);
    minSwipeDistX = originSwipeDistX + shift;
    minSwipeDistY = originSwipeDistY + shift;
}

// Real pixels per reference pixel, for each axis. With a KTCScenes of 480 x 800, a 960 x 1600
// screen gives 2 and 2, so a threshold of 50 asks for more than 100 real pixels. Without input the
// scale is 1.
glm::vec2 PageMainGame::ScreenScale() const {
    const engine::Input* input = engine::Engine::services().input;
    const glm::vec2 screen = input != nullptr ? glm::vec2(input->screenSize()) : Modules::KTCScenes;
    return screen / Modules::KTCScenes;
}

void PageMainGame::InputButtonDown() {
    // Paused, or covered by a dialog: no press starts.
    if (world().clock().timeScale() == 0.0f || !CheckNoMessageShow()) return;
    // The finger's id is kept so that the stay and up events of another finger can be told apart
    // and ignored.
    if (const engine::PointerRelay* relay = swipeSurface.get()) {
        finger_ = relay->lastEvent().fingerId;
        pointer_ = relay->lastEvent().screenPosition;
    }
    pressing_ = true;
    const glm::vec2 p = pointer_;
    const glm::vec2 apart = p - oldTap;
    // Only the horizontal scale is used, which keeps the double-tap area a circle on a screen of
    // another shape.
    const float radius = kRadiusDoubleTap * ScreenScale().x;
    // With no earlier tap, oldTap is kNoTap at (-1000, -1000), more than 1400 pixels from the
    // screen's corner, so the press counts as a first one.
    if (std::sqrt(apart.x * apart.x + apart.y * apart.y) <= radius) {
        DoubleTap();
    } else {
        oldTap = p;
        // The memory lives kTimeDoubleTap after this press, whatever an earlier press had scheduled.
        CancelInvoke(kResetDoubleTapMethod);
        Invoke(kResetDoubleTapMethod, kTimeDoubleTap);
    }
    // Done after a double tap too, so its second press can still turn into a swipe.
    startPos = p;
    firstSwipe = true;
}

void PageMainGame::InputButtonStay() {
    if (const engine::PointerRelay* relay = swipeSurface.get()) {
        if (!pressing_ || relay->lastEvent().fingerId != finger_) return;
        pointer_ = relay->lastEvent().screenPosition;
    }
    if (world().clock().timeScale() == 0.0f) return;
    if (!firstSwipe) return;
    const glm::vec2 p = pointer_;
    const glm::vec2 scale = ScreenScale();
    const float dx = std::abs(p.x - startPos.x);
    const float dy = std::abs(p.y - startPos.y);
    SwipeDirection direction{};
    // The larger distance alone is tested. At scale 1 and threshold 50, a move of 70 across and 40
    // up is a horizontal swipe; 45 across and 30 up does nothing yet, and the next event measures
    // again from the same startPos.
    if (dx > dy) {
        if (dx <= minSwipeDistX * scale.x) return;
        direction = p.x > startPos.x ? SwipeDirection::right : SwipeDirection::left;
    } else { // a tie counts as vertical
        if (dy <= minSwipeDistY * scale.y) return;
        direction = p.y > startPos.y ? SwipeDirection::up : SwipeDirection::down;
    }
    // Has to be read before oldSwipe is set below, or it would be false every time.
    const bool checkMoreMove = oldSwipe.empty();
    oldSwipe = NameOf(direction);
    firstSwipe = false;
    Swipe(direction, checkMoreMove);
}

// While a press is followed, the lift of another finger changes nothing. With no press followed,
// the state is simply cleared.
void PageMainGame::InputButtonUp() {
    if (const engine::PointerRelay* relay = swipeSurface.get(); relay != nullptr && pressing_) {
        if (relay->lastEvent().fingerId != finger_) return;
        pointer_ = relay->lastEvent().screenPosition;
    }
    pressing_ = false;
    oldSwipe.clear();
    firstSwipe = false;
}

// Called by name once kTimeDoubleTap has passed, so a second press after that starts a new pair.
void PageMainGame::ResetDoubleTap() {
    oldTap = kNoTap;
}

// A new dialog has to join this list, or presses, swipe keys and the back key would act on the
// page behind it.
bool PageMainGame::CheckNoMessageShow() const {
    for (const auto* dialog :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox, &missionsBox,
          &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox, &inviteFBBox, &networkBox,
          &roomBox, &findOpponentsBox, &bonusFirstBox, &resultOnlineBox})
        if (Shown(*dialog)) return false;
    return true;
}

void PageMainGame::Update() {
    // Paused: a held finger is let go, so it swipes nothing after the game resumes until pressed again.
    if (world().clock().timeScale() == 0.0f) {
        pressing_ = false;
        oldSwipe.clear();
        firstSwipe = false;
        // The start sequence and the menu transition stand still too, as their updates come
        // further down.
        return;
    }
    const engine::Input* input = engine::Engine::services().input;
    // Without input only the keys are skipped; the sequences still advance.
    if (input == nullptr) {
        UpdateStartSequence();
        UpdateMenuTransition();
        return;
    }
    if (input->KeyPressed(engine::Key::Back)) {
        // An open dialog handles the back key itself.
        if (!CheckNoMessageShow()) return;
        if (Modules::statusGame == StatusGame::play) {
            ButtonPauseGameClick();
        } else if (Modules::statusGame == StatusGame::menu) {
            ButtonSettingClick();
        }
    }
    // ReadKeys looks for dialogs again, so if the back key has just opened one, the other keys of
    // this frame do not move the hero.
    ReadKeys(*input);
    UpdateStartSequence();
    UpdateMenuTransition();
}

void PageMainGame::ReadKeys(const engine::Input& input) {
    if (!CheckNoMessageShow()) return;
    // Several keys in one frame are handled in the order of the list, each as a move of its own.
    for (const engine::Key key : input.keys()) {
        // A key is a press that swipes and lifts at once: it leaves no swipe recorded behind it.
        switch (key) {
        case engine::Key::Left:
            // True unless a finger still down has already swiped, since keys do not write
            // oldSwipe.
            Swipe(SwipeDirection::left, oldSwipe.empty());
            break;
        case engine::Key::Right:
            Swipe(SwipeDirection::right, oldSwipe.empty());
            break;
        case engine::Key::Up:
            Swipe(SwipeDirection::up, oldSwipe.empty());
            break;
        case engine::Key::Down:
            Swipe(SwipeDirection::down, oldSwipe.empty());
            break;
        case engine::Key::Space:
            DoubleTap();
            break;
        default:
            break;
        }
    }
}

void PageMainGame::Swipe(SwipeDirection direction, bool checkMoreMove) {
    HeroController* hero = Hero();
    // A finger's press is used up even without a hero, because InputButtonStay disarms it before
    // calling.
    if (hero == nullptr) return;
    // The hero decides whether the move is allowed in the game's state.
    switch (direction) {
    case SwipeDirection::left:
        hero->MoveLeft(checkMoreMove);
        break;
    case SwipeDirection::right:
        hero->MoveRight(checkMoreMove);
        break;
    case SwipeDirection::up:
        hero->MoveUp(checkMoreMove);
        break;
    case SwipeDirection::down:
        hero->MoveDown(checkMoreMove);
        break;
    }
}

void PageMainGame::DoubleTap() {
    if (HeroController* hero = Hero()) hero->UseSkis();
    // Forgetting the tap makes a third quick press the first of a new pair instead of another
    // double tap.
    oldTap = kNoTap;
}

// A hidden page may miss the finger's lift. Left filled, oldSwipe would make the next key after
// showing pass checkMoreMove as false.
void PageMainGame::OnDisable() {
    pressing_ = false;
    oldSwipe.clear();
    firstSwipe = false;
}

void PageMainGame::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kResetDoubleTapMethod, &PageMainGame::ResetDoubleTap);
    table.Add(kInputButtonDownMethod, &PageMainGame::InputButtonDown);
    table.Add(kInputButtonStayMethod, &PageMainGame::InputButtonStay);
    table.Add(kInputButtonUpMethod, &PageMainGame::InputButtonUp);
    table.Add(kResetGameMethod, &PageMainGame::ResetGame);
    table.Add(kCheckTapNowMethod, &PageMainGame::CheckTapNow);
    table.Add(kClickPlayGameMethod, &PageMainGame::ClickPlayGame);
    table.Add(kStartMainGameMethod, &PageMainGame::StartMainGame);
    table.Add(kHideCarPoliceMethod, &PageMainGame::HideCarPolice);
    table.Add(kCheckAvatarEnemyMethod, &PageMainGame::CheckAvatarEnemy);
    table.Add(kShowRateBoxMethod, &PageMainGame::ShowRateBox);
    table.Add(kEffectAddSkisKeysMethod, &PageMainGame::EffectAddSkisKeys);
    table.Add(kUpdateNewTotalSkisMethod, &PageMainGame::UpdateNewTotalSkis);
    table.Add(kUpdateNewTotalKeyMethod, &PageMainGame::UpdateNewTotalKey);
    table.Add(kAudoHideChallengeMethod, &PageMainGame::AudoHideChallenge);
    table.Add(kRemoveGuideMethod, &PageMainGame::RemoveGuide);
    // The names from here on, apart from those above, have no constant in the class, so a caller
    // must spell them exactly as written.
    table.Add("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
    table.Add("UpdateKeys", &PageMainGame::UpdateKeys);
    table.Add("UpdateNeedKeys", &PageMainGame::UpdateNeedKeys);
    table.Add("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage);
    table.Add("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
    table.Add("ButtonSettingClick", &PageMainGame::ButtonSettingClick);
    table.Add("ButtonRankingClick", &PageMainGame::ButtonRankingClick);
    table.Add("ButtonHeroClick", &PageMainGame::ButtonHeroClick);
    table.Add("ButtonShopClick", &PageMainGame::ButtonShopClick);
    table.Add("ButtonOnlineClick", &PageMainGame::ButtonOnlineClick);
    table.Add("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick);
    table.Add("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick);
    table.Add("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick);
    table.Add("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick);
    table.Add("ButtonRateClick", &PageMainGame::ButtonRateClick);
    table.Add("ButtonShareFacebook", &PageMainGame::ButtonShareFacebook);
    table.Add("ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook);
}
