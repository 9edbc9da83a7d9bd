#pragma once

#include <string_view>

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "run/animation/TypeAniRun.h"
#include "run/hero/StatusHero.h"
#include "run/pickups/TypeItems.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class AnimationClip;
class Collider;
class GameObject;
class Rigidbody;
struct RaycastHit;
} // namespace engine

class CameraController;
class HeroExtension;
class ItemInformation;

// The player character's movement core. It turns the four swipe commands into lane changes, jumps and
// rolls, keeps the hero's status, drives the hero's physics body through rises, hangs, falls and
// landings, pushes the hero back to its lane after a side hit, advances the first-run guide, and ends
// the run when the hero leaves the world.
//
// The hero never travels forward: the track scrolls towards it. It stays at z = 0 and moves only across
// (lanes at -1, 0, +1 times `moveLeftRight`) and up and down.
//
// Its object carries the physics body (engine::Rigidbody); the child `myCollider` carries the collision
// box, squashed while rolling; `pointCheckRay` marks where ground and ceiling rays start; `aniHero` plays
// the clips. Display copies in the menus carry the same behaviour switched off by SetupShowMenu.
//
// The contact handling, the power-ups and the bonus road drive the hero through the public operations
// and fields below, and receive what the core hands over to them through HeroExtension.
class HeroController : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;
    using ClipList = std::vector<Clip>;

    ENGINE_CLONEABLE(HeroController)
    // Methods other code calls by name.
    static constexpr std::string_view kUpdateFarEnemyMethod = "UpdateFarEnemy";
    static constexpr std::string_view kCheckCeintBlockMethod = "CheckCeintBlock";
    static constexpr std::string_view kReStartMethod = "ReStart";
    static constexpr std::string_view kSetStopGameMethod = "SetStopGame";
    static constexpr std::string_view kSetupShowMenuMethod = "SetupShowMenu";
    static constexpr std::string_view kUpdateXPointMethod = "UpdateXPoint";
    static constexpr std::string_view kAudoHideChallengeMethod = "AudoHideChallenge";
    static constexpr std::string_view kDestroyBalloonMethod = "DestroyBalloon";
    static constexpr std::string_view kRemoveGuideMethod = "RemoveGuide";
    HeroController() = default;
    HeroController(const HeroController& other) = default;

    // --- tuning (set on the hero's scene object; these initial values stand where none is set) -------
    float moveLeftRight = 5.0f;      // lane spacing on x
    float speedMoveLeftRight = 1.0f; // lateral move speed factor
    float speedMoveBack = 1.0f;      // push-back speed factor
    float jumpNormalHeight = 5.0f;   // ordinary jump: rise above the take-off height
    float speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f; // jump with power shoes (relative rise)
    float speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f; // jetpack flight height (absolute y)
    float speedJumpRocket = 1.0f;
    float jumpJumperHeight = 20.0f; // trampoline flight height (absolute y)
    float speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f; // hoverbike flight height (absolute y)
    float speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f; // bonus-road launch height (absolute y)
    float speedJumpBonus = 1.0f;
    float numSpeedAct = 2.0f; // factor on every action speed and push
    float numSpeedAni = 3.0f; // factor on every clip speed

    // The apex hangs: every jump, extra with power shoes, extra with the trampoline.
    static constexpr float timeFallNormal = 0.2f;
    static constexpr float timeFallPower = 0.3f;
    static constexpr float timeFallJumper = 2.0f;

    // Distances the core works with.
    static constexpr float kLaneWorldEdge = 10.0f;       // |x| beyond this the hero has left the world
    static constexpr float kFallOutOfWorld = -50.0f;     // y below this the hero has left the world
    static constexpr float kFallOffBonusRoad = -5.0f;    // y below this on the bonus road: its descent
    static constexpr float kNearGround = 5.5f;           // ground closer than this: no fall after an action
    static constexpr float kPowerCeilingMargin = 3.6f;   // head room a power-shoe jump needs above its rise
    static constexpr float kSettlePush = 7.0f;           // downward push after a move, a release, a landing
    static constexpr float kRollPush = 20.0f;            // downward push of a roll
    static constexpr float kBarrierGatherRadius = 15.0f; // barriers gathered around a side hit
    static constexpr float kCeilingWatchPeriod = 0.5f;
    static constexpr float kCameraPitchPerSecond = 70.0f; // camera pitch lowered while climbing in flight
    // Pick-ups: the camera's look at a gate, the multiplier label's refresh after its plus label, and the
    // challenge panel shown after a letter.
    static constexpr float kGateCameraFollow = 0.5f;
    static constexpr float kGateFollowSeconds = 2.0f;
    static constexpr float kPointLabelSeconds = 0.3f;
    static constexpr float kChallengePanelSeconds = 2.0f;
    // Power-ups: the first-run guide's panel after its last step, the balloon left behind after landing,
    // the camera raised for the balloon, the pursuer's distance in flight.
    static constexpr float kRemoveGuideSeconds = 1.0f;
    static constexpr float kDestroyBalloonSeconds = 3.0f;
    static constexpr float kBalloonCameraRise = 3.0f;
    static constexpr int kFlightDistanceEnemy = 2;
    static constexpr float kTrampolineSpeed = 0.75f; // of the jetpack's extra track speed
    // listIconItem holds the power-up icons in this order.
    static constexpr std::size_t kIconBoard = 0, kIconShoes = 1, kIconMagnet = 2, kIconJetpack = 3,
                                 kIconMultiplier = 4, kIconHoverbike = 5;

    // --- scene references ---------------------------------------------------------------------------
    engine::Handle<engine::GameObject> pointCheckRay; // rays start here (the hero's own object if empty)
    engine::Handle<engine::GameObject> myCollider;    // child holding the collision box
    engine::Handle<engine::Animation> aniHero;        // the clip player

    // --- clips (character assets; any may be empty) -------------------------------------------------
    Clip aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
        aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus;
    ClipList aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis, aniJumpSkisPower,
        aniJumpSkisMagnet, aniJumpSkisMagnetPower;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    Clip aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftSkis, aniRightSkis,
        aniLeftSkisMagnet, aniRightSkisMagnet, aniLeftRocket, aniRightRocket, aniLeftRocketMagnet,
        aniRightRocketMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    Clip aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    Clip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper,
        aniFallCable;
    Clip aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    Clip aniMoveUp, aniDriver, aniMoveDown; // balloon climb, ride, landing
    Clip aniIdleMenu, aniActionMenu, aniOhNoMenu;
    Clip aniSideLeft, aniSideRight; // a look to the side after a push-back
    Clip aniCallSkis;

    // --- identity and worn models (the wardrobe, power-ups, challenges) -----------------------------
    std::string idHero = "001";
    std::string codeBody = "N01";
    int costHero = 10000;
    int noteHero = 0; // the place of its description among the characters' texts
    engine::Handle<engine::GameObject> iconSale;
    std::vector<engine::Handle<engine::GameObject>> listObjectHide;
    engine::Handle<engine::GameObject> modelIdelStun, modelIdelWin, modelIdelLose;
    engine::Handle<engine::GameObject> mySkis, itemCamera, skisHide, skisNow;
    // Where the gate marker in itemCamera stood on its track piece, so it goes back there afterwards.
    engine::Handle<engine::GameObject> itemCameraParent;
    glm::vec3 itemCameraLocalPoint{0.0f};
    glm::quat itemCameraLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string valueChallenge;
    int indexChallenge = -1;
    engine::Handle<engine::GameObject> myHotAirBalloon;
    float balloonHeight = 100.0f;  // the balloon rides at this height
    float speedBalloonFly = 1.0f;  // factor on numSpeedAct for the balloon's climb
    float speedFlying = 1.0f;      // the balloon's climb speed, set when the ride begins
    float timeFlying = 0.0f;
    float runTimeFlying = 0.0f;
    bool isFlying = false;
    bool mesFlyBalloon = false;

    // --- status and clip state (read and written by the contact handling, power-ups, pursuer) -------
    StatusHero statusHero = StatusHero::run;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal; // kind of the clip last started
    TypeAniRun typeAniRun = TypeAniRun::runNormal;   // current run kind (runNormal … runBonus)

    // --- motion state ---------------------------------------------------------------------------------
    int onlyShowMenu = 0;           // > 0: display-only copy
    int addMoreMove = 0;            // the one queued command: 0 none, 1 left, 2 right, 3 up, 4 down
    bool isDown = false;            // rolling
    bool mesStartMove = false;      // a lane move is under way
    bool doneMoveLeftRight = true;  // no lane move pending
    bool stopMoveLeftRight = false; // the current lane move was halted by a side hit
    float speedMove = 1.0f;
    int sightCheckMove = 1;
    int numberLaneOld = 0;     // current lane
    int numberLaneNew = 0;     // target lane
    bool mesStartJump = false; // rising or hanging at the apex
    bool doneJumpHero = true;  // not in a jump
    bool checkFalling = false; // falling: the next ground contact is a landing
    float speedJump = 1.0f;
    float maxHeightJump = 100.0f;
    float timeBeginJump = 0.0f;  // rise damping divisor: 1 at take-off, grows per frame to 1.5
    float timeLerpJump = 100.0f; // camera follow factor chosen at take-off
    float countTimeFallNormal = 0.0f;
    float countTimeFallPower = 0.0f;
    float countTimeFallJumper = 0.0f;
    bool mesStartBack = false; // a push-back is under way
    bool doneBackHero = true;  // no push-back pending
    float speedBack = 1.0f;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;          // wall ride on the hoverboard: 0 none, 1 left wall, 2 right wall
    std::uint64_t checkEnterExitCol = 0; // instance id of the object the hero last stood on
    std::vector<engine::Handle<engine::Collider>> listCollCheck; // barriers near a side hit
    glm::vec3 oldPointBefore{0.0f};                              // the lane anchor: (lane x, y, 0)
    float originScaleY = 1.0f;                                   // the collision box's own height scale,
    float originScaleX = 1.0f;                                   // width scale
    float originPointY = 0.5f; // and height offset, read when the hero is created
    bool overBonusRoad = false;
    bool hideMeshBonus = false;

    // --- commands (touch input; the queue replays them with checkMoreMove true) -----------------------
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    void UseSkis();

    // --- set-up and queries -------------------------------------------------------------------------
    void SetupShowMenu(int indexValue);
    void ReStart();
    void ResetStatus();
    // Height of the walkable ground under the middle lane, 0 when there is none.
    float GetGroundNear();
    glm::vec3 GetOldPoint() const { return oldPointBefore; }
    void SetStopGame();

    // --- operations of the movement core used by contacts, power-ups and the bonus road --------------
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    void SetReturnRunBasic(bool autoReturn);
    void AutoControlLast();
    void JumpHero();
    void BackHero(float timeMore);
    void HandleBackHero(float timeMore);
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    void RemoveSpeedSlow();
    void HandleOnTerrain();
    bool CheckNearGround(float heightCheck);
    void SetAniFalling();
    // The blob shadow is told when a jump or fall begins (off) and when the hero lands (on).
    void SetActiveShadow(bool value);
    // Gathers the barrier colliders within kBarrierGatherRadius into listCollCheck (before a push-back).
    void GetCollWhenBack();
    // The pursuer comes back one step (scheduled by name).
    void UpdateFarEnemy();
    // The ceiling watch (scheduled by name).
    void CheckCeintBlock();
    // The camera follow time back to the camera's own.
    void ResetCameraFollow();
    // Finds the HeroExtension behaviours on the hero's object again.
    void RefreshExtensions();

    // --- pick-ups (HeroPickup.cpp) ---------------------------------------------------------------------
    // What one pick-up of kind codeItem found at x = pointXItems does at once. The boost buttons call it
    // with useBuy true (the head start as a hoverbike, the score booster onto the multiplier).
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    // The multiplier label shows xPointPlayer (called by name after a change).
    void UpdateXPoint();
    // Hides the challenge panel (called by name after a letter).
    void AudoHideChallenge();
    // The camera is back on the hero: the gate marker it looked at goes back to its track piece, hidden
    // (a marker with no piece to go back to is destroyed).
    void SetBackItemCamera();

    // --- power-ups (HeroPowerUps.cpp, HeroFlights.cpp, HeroBalloon.cpp) -------------------------------
    // Closes (RemovePanel(true)) every timer panel that times this kind.
    void RemoveProgress(TypeItems codeItem);
    // The endings of the timed power-ups; setAni also changes the running clip back.
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveXPointItem();
    void RemoveSkisItem(bool setAni);
    // The endings of the flights; each also takes the flight's speed and wide box away.
    void RemoveRocketItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void RemoveCableItem(bool setAni);
    // A continue was bought: the worn models come off and the extra multiplier goes (the hub clears the
    // flags, and the panels are gone already).
    void ResetItemUse();
    // Whether a jetpack or hoverbike timer panel is open: the hero holds its flight height meanwhile.
    bool HoldFlightAtApex() const;
    // The hero flies in the lane of the pick-up at x = pointItems.
    void SetLaneFollowItem(float pointItems);
    // The flight's speed on the track (speedAddUseRocket × speedMore), its streaks and the wide box.
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    // The balloon: the start, the ride once the climb clip ends, each frame of the ride, the fall, the
    // landing on the ground touched, and the balloon copy's end (called by name).
    void SetAniAddBalloon();
    void FlyBalloon();
    void RunFlyBalloon();
    void SetFallBalloon();
    void LandBalloon(engine::GameObject& ground);
    void DestroyBalloon();
    // The first-run guide's panel goes once the guide is over (called by name).
    void RemoveGuide();

    // --- clips ----------------------------------------------------------------------------------------
    void CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    // The running clip of the current run kind (looped; the trampoline's too on a return).
    void PlayRunClip();
    // The speed a clip would play at: numSpeedAni × speedMore + speedAdd, capped unless maxSpeed is -1.
    float ClipSpeed(float speedMore, float speedAdd, float maxSpeed) const;
    // Run kind changes with their clips, for the power-ups: hoverboard call and end, magnet start and
    // end, jetpack, hoverbike and trampoline starts, the end of a flight (or a balloon start), the bonus
    // road, and the falling clip at the end of a flight.
    void SetAniCallSkis();
    void SetAniRemoveSkis();
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJumper();
    void SetAniAfterFall();
    void SetAniAddBonus();
    void SetAniRemoveJumperRocketCable();

    // --- the behaviour's life -------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionExit(const engine::Collision& collision) override;
    // The hero's body entered a trigger: a pick-up.
    void OnTriggerEnter(engine::Collider& other) override;
    void DeclareMethods(engine::MethodTable& table) override;

    engine::Rigidbody* body() const;
    // Whether a flight (trampoline, jetpack or hoverbike) is on.
    static bool Flying();

private:
    void ReturnRunBasic();
    void RunMoveHero();
    void RunJumpHero();
    void RunBackHero();
    void MoveHero(bool moveLeft);
    void SetDoneMoveLeftRight();
    void SetFallJumpHero();
    void SetDoneBackHero();
    void MoveSide(bool left, bool checkMoreMove);
    void GuideStep(int requiredStep);
    void PlaySideClip(bool left);
    void PlayJumpClip();
    void PlayDownClip();
    void PlayFallClip();
    // A uniform index in [0, count) from the game's random source (0 without one).
    static int DrawIndex(int count);
    const Clip& DrawClip(const ClipList& list) const;
    void SetBodyMode(bool kinematic, bool gravity, bool interpolate);
    void SetColliderHeight(float scaleY, float pointY);
    bool RayFromCheckPoint(const glm::vec3& direction, engine::RaycastHit& hit);
    glm::vec3 RayOrigin() const;
    void SetPosition(const glm::vec3& position);
    void SetCameraFollow(float timeFollow);
    void LowerCameraPitch(float degrees);
    // The main camera's follow controller (found once, then kept), or null.
    CameraController* Camera();
    void ForEachExtension(const std::function<void(HeroExtension&)>& call);
    void PickUpItem(ItemInformation& item);
    void FollowGate(ItemInformation& item);
    // The balloon picked up goes along with the hero: a copy of the pick-up, hanging above it.
    void TakeBalloonAlong(engine::GameObject& pickup);
    // A flight flies in the pick-up's lane, with the pursuer at its flight distance.
    void FlySetUp(float pointXItems);
    // Wears a copy of item named name (nothing when the hub has no such model).
    void Wear(const engine::Handle<engine::GameObject>& item, std::string_view name);
    // The kind's timer panel with the icon at this place of listIconItem.
    void OpenTimerPanel(TypeItems kind, std::size_t icon);
    // A new flight ends the jetpack and/or the hoverbike (flag, model, panel) and the trampoline, and puts
    // a worn board away for the flight.
    void TakeOverFromFlights(bool endRocket, bool endCable);
    bool AnyExtension(const std::function<bool(HeroExtension&)>& call);

    engine::Handle<engine::Rigidbody> body_;
    engine::Handle<CameraController> camera_;
    std::vector<engine::Handle<engine::Behaviour>> extensions_;
};
