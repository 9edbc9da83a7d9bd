#pragma once

#include "platform/image/Image.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Input;
class Label;
class Picture;
class PointerRelay;
} // namespace engine
class CameraController;
class HeroController;
class TerrainController;

enum class SwipeDirection { left, right, up, down };

// The main page: the menu over the idle runner, the start of a run, the in-run display and the way back.
// It lives on the main camera object beside the track streamer; other code finds it there (Find).
//
// Touch: the swipe surface under the page's buttons relays its presses here ("InputButtonDown", "...Stay",
// "...Up"). One press makes at most one swipe, recognised as soon as the finger has gone far enough from
// where it went down; the swipe's main axis and sign choose the runner's move; two presses close in time
// and place ride the hoverboard. The arrow keys (and W A S D) are swipes that end in the same call as a
// finger's, space is the double tap, and the back key pauses a run or opens the settings from the menu.
// The surface follows one finger: the latest to go down. While one of the page's dialogs is shown it
// covers the surface: no press starts and no key swipes.
//
// The page's files: input (PageMainGame.cpp), the menu and the way back (PageMainGameMenu.cpp), the start
// sequence (PageMainGameStart.cpp), the boost buttons (PageMainGameBoosts.cpp), the next-target panel
// (PageMainGameTarget.cpp), the menu counters and continue labels (PageMainGameCounters.cpp) and the
// relabelling (PageMainGameLanguage.cpp).
class PageMainGame final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PageMainGame)
    // Methods called by name.
    static constexpr std::string_view kResetDoubleTapMethod = "ResetDoubleTap";
    static constexpr std::string_view kInputButtonDownMethod = "InputButtonDown";
    static constexpr std::string_view kInputButtonStayMethod = "InputButtonStay";
    static constexpr std::string_view kInputButtonUpMethod = "InputButtonUp";
    static constexpr std::string_view kResetGameMethod = "ResetGame";
    static constexpr std::string_view kCheckTapNowMethod = "CheckTapNow";
    static constexpr std::string_view kClickPlayGameMethod = "ClickPlayGame";
    static constexpr std::string_view kStartMainGameMethod = "StartMainGame";
    static constexpr std::string_view kHideCarPoliceMethod = "HideCarPolice";
    static constexpr std::string_view kCheckAvatarEnemyMethod = "CheckAvatarEnemy";
    static constexpr std::string_view kShowRateBoxMethod = "ShowRateBox";
    static constexpr std::string_view kEffectAddSkisKeysMethod = "EffectAddSkisKeys";
    static constexpr std::string_view kUpdateNewTotalSkisMethod = "UpdateNewTotalSkis";
    static constexpr std::string_view kUpdateNewTotalKeyMethod = "UpdateNewTotalKey";
    static constexpr std::string_view kAudoHideChallengeMethod = "AudoHideChallenge";
    static constexpr std::string_view kRemoveGuideMethod = "RemoveGuide";
    // The page's animator: "TriReset" shows the menu, "TriPlay" plays the start transition, whose end
    // calls StartMainGame.
    static constexpr std::string_view kTriggerReset = "TriReset";
    static constexpr std::string_view kTriggerPlay = "TriPlay";
    static constexpr std::string_view kStateMenu = "Menu";
    static constexpr std::string_view kStatePlay = "Play";
    static constexpr std::string_view kStateRunning = "Running";
    static constexpr float kTransitionSeconds = 0.4f;

    // A second press this soon after the first, and this close (reference pixels), is a double tap.
    static constexpr float kTimeDoubleTap = 0.25f;
    static constexpr float kRadiusDoubleTap = 10.0f;
    static constexpr glm::vec2 kNoTap{-1000.0f, -1000.0f};
    // Timings of the page.
    static constexpr float kCountersRepeatSeconds = 2.0f;
    static constexpr float kCountersEffectSeconds = 0.3f;
    static constexpr float kRateDelaySeconds = 1.0f;
    static constexpr int kRateAfterLaunches = 3;
    static constexpr float kHideCarPoliceSeconds = 5.0f;
    static constexpr float kCheckAvatarSeconds = 1.0f;
    static constexpr float kAudoHideChallengeSeconds = 2.0f;
    static constexpr float kStartMoveSpeed = 7.5f; // units a second to the run places
    static constexpr float kHeroAboveGround = 0.3f;
    static constexpr float kSecondBoostY = 120.0f;
    static constexpr std::string_view kCodeHeadStart = "headStart";
    static constexpr std::string_view kCodeScoreBooster = "scoreBooster";
    static constexpr std::string_view kSkisSlot = "Skis";

    // --- touch ---------------------------------------------------------------------------------------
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
    engine::Handle<engine::PointerRelay> swipeSurface; // where the presses come from

    // --- scene references: pages and containers --------------------------------------------------------
    engine::Handle<engine::GameObject> containMainGame, containHeroConstruct, containAchievement,
        containShopItem, containHighScore, containOpenBox, containUIMenu, containUIPlay;
    // --- labels ---
    engine::Handle<engine::Label> textTotalSkis, textTotalKeys, textCoinPlay, textScorePlay, textXPointPlay,
        textHighScore, textSkis, textKey, textNeedKeys, textTotalKeySave;
    engine::Handle<engine::Label> textTotalCoins; // the menu's coin counter
    // The relabelled menu texts.
    engine::Handle<engine::Label> textTapToPlay, textButMission, textButChallenge, textButUpVideo,
        textButTopRun, textButHero, textButShop, textButOnline, textButApply, textButCancel,
        textFindOpponents, textTitleBonusFirst, textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;
    // --- in-run panels ---
    engine::Handle<engine::GameObject> containMesItems, containButtonBuy, containEffectAddPoint,
        panelShowEatItemsLeft, panelShowEatItemsRight, panelShowBuyItems, panelEffectAddPoint,
        panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge, panelBonus,
        panelCrackGlass, panelFakeCity, panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose;
    // --- dialogs, in the order the back key looks at them ---
    engine::Handle<engine::GameObject> mesSetting, mesPauseGame, mesSaveMeBox, mesNotEnoughKey, getSkisBox,
        getKeysBox, missionsBox, challengeBox, listLanguageBox, mesCountTime, rateBox, shareFBBox,
        inviteFBBox, networkBox, roomBox, findOpponentsBox, bonusFirstBox, resultOnlineBox;
    // --- scene pieces and templates ---
    engine::Handle<engine::GameObject> enemyLeft; // the chaser's template
    glm::vec3 pointStartEnemyLeft{2.0f, 0.0f, -6.0f};
    glm::vec3 pointStartEnemyRight{-2.0f, 0.0f, -6.0f};
    engine::Handle<engine::GameObject> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    engine::Handle<engine::GameObject> parSpeedFly, parReborn, parSkisCollider;
    engine::Handle<engine::GameObject> parentResultOnline, parentCam;
    engine::Handle<engine::GameObject> policeCar; // template, parked on the first track piece
    glm::vec3 pointPoliceCar{-5.0f, 0.0f, -9.0f};
    engine::Handle<engine::GameObject> parentSkis, parentKey; // where the plus numbers rise
    engine::Handle<engine::GameObject> butShareVideo, buttonPause, imgRecordIcon;
    glm::vec4 colorRecordStop{1.0f}, colorRecordStart{1.0f, 0.3f, 0.3f, 1.0f};
    // The behaviours beside the page the way back resets.
    engine::Handle<TerrainController> terrain;
    engine::Handle<CameraController> camera;

    // --- page state ----------------------------------------------------------------------------------
    int oldValueSkis = 0;
    int oldValueKeys = 0;
    int maxTime = 5; // retries while waiting for the friends' scores
    int Runtime = 0;
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0.0f;
    engine::Handle<engine::GameObject> createEnemyLeft;
    engine::Handle<engine::GameObject> carPolice;
    glm::vec3 pointHeroTarget{0.0f};
    glm::vec3 pointEnemyLeftTarget{0.0f};

    // The page on the main page's camera, or null.
    static PageMainGame* Find();

    // --- touch: the pointer is at pointerPosition() when these are called ---
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();
    // True when none of the page's dialogs is shown.
    bool CheckNoMessageShow() const;
    // The thresholds from the configured ones and the player's sensitivity (Modules::valueSensitivity).
    void UpdateValueSensitivity();
    glm::vec2 pointerPosition() const { return pointer_; }

    // --- the menu and the way back ---
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void ShowRateBox();
    void CreateCharacters();
    // Menu buttons.
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();

    // --- the start sequence and the start of play ---
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void HideCarPolice();
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    // The guide's end after the head start: the guide goes and the mission panels show.
    void RemoveGuide();

    // --- boost buttons ---
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const engine::Sprite& iconButton, int totalTime,
                           std::string_view codeItem);

    // --- next-target panel ---
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    void LoadImage(std::string url);

    // --- counters and continue labels ---
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void UpdateKeys();
    void UpdateNeedKeys(int total);

    void ChangeAllLanguage();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    void ReadKeys(const engine::Input& input);
    // Every swipe ends here, a finger's or a key's.
    void Swipe(SwipeDirection direction, bool checkMoreMove);
    void DoubleTap();
    glm::vec2 ScreenScale() const;
    void UpdateStartSequence();
    void UpdateMenuTransition();
    void PlayButtonSound() const;
    // Shows one of the page's dialogs, has it fill itself (show, by name), then plays its opening; a
    // dialog the scene does not have, or one with nothing to fill it, is said once, by what it is.
    void OpenDialog(engine::Handle<engine::GameObject>& box, std::string_view show, std::string_view what);
    // A step whose page or dialog is not in the game yet: said once per page object.
    void ShareReferences();
    void LogOnce(std::string_view what);
    HeroController* Hero() const;
    engine::Animator* PageAnimator();

    glm::vec2 pointer_{0.0f};
    int finger_ = 0;
    bool pressing_ = false;
    glm::vec3 menuRestPosition_{0.0f};
    bool menuRestKnown_ = false;
    std::vector<std::string> logged_;
    engine::Handle<engine::Picture> avatarTarget_;
};
