#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace engine {
class Input;
}
class HeroController;

enum class SwipeDirection { left, right, up, down };

// The main page. For now it holds the touch surface over the play area and the keys: one press makes at
// most one swipe, recognised as soon as the finger has gone far enough from where it went down, and the
// swipe's main axis and sign choose the runner's move; two presses close in time and place ride the
// hoverboard. The arrow keys (and W A S D) are swipes that end in the same call as a finger's, space is
// the double tap, and the back key pauses a run or opens the settings from the menu.
//
// The surface follows one finger: the latest to go down. A second finger starts a new press while the
// first one's swipe is still recorded, so its swipe is not queued by the hero (checkMoreMove false).
// While one of the page's dialogs is shown it covers the surface: no press starts and no key swipes.
class PageMainGame final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PageMainGame)
    static constexpr std::string_view kResetDoubleTapMethod = "ResetDoubleTap";
    // A second press this soon after the first, and this close (reference pixels), is a double tap.
    static constexpr float kTimeDoubleTap = 0.25f;
    static constexpr float kRadiusDoubleTap = 10.0f;
    static constexpr glm::vec2 kNoTap{-1000.0f, -1000.0f};

    glm::vec2 startPos{0.0f};  // where the current press went down (pixels, origin bottom left)
    glm::vec2 oldTap = kNoTap; // where the previous press went down, kNoTap when none
    // Swipe thresholds in reference pixels (480 x 800): minSwipeDist* after the sensitivity, originSwipeDist*
    // as the scene configured them (copied from minSwipeDist* when the page is created).
    float minSwipeDistX = 50.0f;
    float minSwipeDistY = 50.0f;
    float originSwipeDistX = 50.0f;
    float originSwipeDistY = 50.0f;
    bool firstSwipe = false; // the current press has not swiped yet
    std::string oldSwipe;    // "right", "left", "up", "down" since the last release, or empty

    // The page's dialogs, in the order the back key looks at them.
    engine::Handle<engine::GameObject> mesSetting, mesPauseGame, mesSaveMeBox, mesNotEnoughKey, getSkisBox,
        getKeysBox, missionsBox, challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox,
        inviteFBBox, networkBox, roomBox, findOpponentsBox, bonusFirstBox, resultOnlineBox;

    // --- the touch surface: the pointer is at pointerPosition() when these are called ---
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();
    // True when none of the page's dialogs is shown.
    bool CheckNoMessageShow() const;
    // The thresholds from the configured ones and the player's sensitivity (Modules::valueSensitivity).
    void UpdateValueSensitivity();

    // Menu buttons the back key presses.
    void ButtonPauseGameClick();
    void ButtonSettingClick();

    glm::vec2 pointerPosition() const { return pointer_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    void ReadKeys(const engine::Input& input);
    void ReadPointers(const engine::Input& input);
    // Every swipe ends here, a finger's or a key's.
    void Swipe(SwipeDirection direction, bool checkMoreMove);
    void DoubleTap();
    // The real screen over the reference one, per axis.
    glm::vec2 ScreenScale() const;

    glm::vec2 pointer_{0.0f};
    int finger_ = 0;        // the finger the surface follows
    bool pressing_ = false; // that finger is down
};
