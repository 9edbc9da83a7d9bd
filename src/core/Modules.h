#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/ListTemplates.h"
#include "core/StatusGame.h"
#include "platform/image/Image.h"
#include "platform/object/Handle.h"
#include "run/pickups/TypeItems.h"

namespace engine {
class AudioSource;
class Behaviour;
class GameObject;
class Label;
class Transform;
struct AudioClip;
} // namespace engine

// The game state hub: every value that more than one behaviour needs, and the operations many of them
// share. Static members only; behaviours read and write the fields directly, on the main thread.
//
// Each group of fields is written once, as a list of X(type, name, initial value). The list declares the
// fields here; ModulesFields.cpp expands the same lists into the definitions with their initial values
// (given before main) and into RestoreInitialValues, and the run reset restores MODULES_RUN_VALUES from
// it. A field added to a list is therefore declared, initialised, restored for tests and, among the run
// values, reset for every run, with no other line to write. Keep every field in a list: one declared
// beside them would miss the restore. Comments inside a list are /* */, since a list is one macro.
//
// The operations are defined by the subsystem that owns them: the run reset (ModulesReset.cpp), sounds
// (ModulesAudio.cpp), the scene and parsing helpers (ModulesHelpers.cpp), saving (ModulesSave.cpp) and
// loading (ModulesLoad.cpp) of progress.
#define MODULES_DECLARE_FIELD(type, name, ...) static type name;

class Modules {
public:
    Modules() = delete;

    // --- possessions and progress (saved) -------------------------------------------------------------
#define MODULES_PROGRESS_FIELDS(X)                                                                           \
    X(int, totalCoin, 0)                                                                                     \
    X(int, totalKey, 10)                                                                                     \
    X(float, totalScore, 100.0f) /* best score ever reached */                                               \
    X(int, totalSkis, 5)         /* hoverboards owned */                                                     \
    X(int, totalHeadStart, 0)                                                                                \
    X(int, totalScoreBooster, 0)                                                                             \
    X(int, levelUpgradePower, 0)       /* power shoes */                                                     \
    X(int, levelUpgradeMagnet, 0)      /* coin magnet */                                                     \
    X(int, levelUpgradeRocket, 0)      /* jetpack */                                                         \
    X(int, levelUpgradeXPoint, 0)      /* score multiplier */                                                \
    X(int, levelUpgradeCable, 0)       /* hoverbike */                                                       \
    X(int, levelUpgradeSkis, 0)        /* hoverboard */                                                      \
    X(std::string, codeHeroUse, "001") /* character in use, a three-digit code */                            \
    X(std::string, codeSkisUse, "001") /* hoverboard in use */                                               \
    X(std::vector<std::string>, listHeroUnlock, {"001"})                                                     \
    X(std::vector<std::string>, listSkisUnlock, {"001"})                                                     \
    X(std::string, gameGuide, "YES") /* "YES" while the first-run guide is to be played, then "NO" */        \
    X(int, bonusFirst, 0)            /* 1 once the first-game-over bonus has been given */                   \
    X(int, bonusWin, 0)                                                                                      \
    X(int, totalWin, 0)                                                                                      \
    X(int, clickRate, 0)                               /* state of the rating request */                     \
    X(std::string, bonusFacebook, "No")                /* social-share bonus state, "No" at first */         \
    X(int, coinMaxInvite, Modules::coinMaxInviteDaily) /* coins still to be earned from invitations today */ \
    X(std::string, namePlayOnline, {})                                                                       \
    X(std::string, nameRoomOnline, {})                                                                       \
    X(std::string, dataMissionsUse, {})                                                                      \
    X(std::string, dataChallengeUse, {})                                                                     \
    X(std::string, dataMissionsOld, {})                                                                      \
    X(std::string, dataChallengeOld, {})                                                                     \
    /* Where the next run's track resumes: scene, sequence slot, first-piece position, ground height */      \
    /* under the runner and the queue of piece codes. */                                                     \
    X(int, indexTypeTerrain, 0)                                                                              \
    X(int, indexRunTerrain, 0)                                                                               \
    X(float, pointRunTerrain, 0.0f)                                                                          \
    X(float, pointHeroTerrain, 0.0f)                                                                         \
    X(std::string, listCodeTerrain, {})                                                                      \
    X(int, totalUseGame, 0) /* launches, capped by the start-up loader */
    MODULES_PROGRESS_FIELDS(MODULES_DECLARE_FIELD)

    // --- settings (saved) -----------------------------------------------------------------------------
#define MODULES_SETTINGS_FIELDS(X)                                                                           \
    X(int, indexLanguage, 0)     /* index into the language tables, 0-10 */                                  \
    X(int, autoCheckLang, 1)     /* 1: choose the language from the device at the next start */              \
    X(int, volumeBackground, 1)  /* music on (1) or off (0); also the music volume */                        \
    X(int, volumeAction, 1)      /* sound effects on (1) or off (0) */                                       \
    X(int, reducedEffect, 0)     /* effects level 0, 1 or 2 */                                               \
    X(int, skyEffect, 0)         /* saved with the settings; nothing changes it */                           \
    X(int, valueSensitivity, 60) /* swipe sensitivity 0-100 */                                               \
    X(int, countryEnemy, 1)      /* 1: opponents from the player's country; 0: friends */                    \
    X(int, curvedWorld, 1)       /* world bending on (1) or off (0) */
    MODULES_SETTINGS_FIELDS(MODULES_DECLARE_FIELD)

    // --- run values: every run starts from these (ResetGame) -----------------------------------------
#define MODULES_RUN_VALUES(X)                                                                                \
    X(StatusGame, statusGame, StatusGame::menu)                                                              \
    X(float, speedGame, Modules::speedGameStart) /* run speed factor, ramped by the track */                 \
    X(float, speedAddMoreUse, 1.0f) /* multiplier on the track speed: 0 in a stumble, higher in flight */    \
    X(int, coinPlayer, 0)                                                                                    \
    X(float, scorePlayer, 0.0f)                                                                              \
    X(int, xPointPlayer, 1) /* score multiplier in effect */                                                 \
    X(int, numberXpoint, 1) /* the part of xPointPlayer the multiplier power-up adds */                      \
    X(bool, useSkis, false)                                                                                  \
    X(bool, usePower, false)                                                                                 \
    X(bool, useMagnet, false)                                                                                \
    X(bool, useRocket, false)                                                                                \
    X(bool, useJumper, false)                                                                                \
    X(bool, useXPoint, false)                                                                                \
    X(bool, useCable, false)                                                                                 \
    X(bool, useBonus, false)                                                                                 \
    X(bool, allowUseHoverbike, true)                                                                         \
    X(bool, startBonusRoad, false)                                                                           \
    X(int, distanceEnemy, 1) /* pursuer distance level: 0 caught, 1 near, 2 far */                           \
    X(int, timeSaveMe, 0)    /* continues bought this run; the next costs 2 to this power keys */            \
    X(int, totalMysteryBox, 0)                                                                               \
    X(bool, showScorePlay, false)                                                                            \
    X(bool, runGameOverEffect, false)                                                                        \
    X(bool, getPointFirst, false)                                                                            \
    X(float, pitchCoin, Modules::maxPitchCoin) /* pitch of the next coin sound */                            \
    X(float, oldTime, 0.0f)                    /* game time of the last coin; 0 right after the reset */
    MODULES_RUN_VALUES(MODULES_DECLARE_FIELD)

    // --- the rest of the run state: ResetGame keeps it or sets it in a later step -------------------
#define MODULES_RUN_STATE_FIELDS(X)                                                                          \
    X(float, totalScoreNow, 0.0f) /* score of the next opponent to beat */                                   \
    X(bool, runAffterDownBonus, false)                                                                       \
    X(bool, startViewOnline, false)                                                                          \
    X(float, oldTimePlayCoin, 0.0f) /* game time the last coin sound started */                              \
    X(int, stepGuide, 0)                                                                                     \
    X(bool, autoTapPlay, false)                                                                              \
    X(std::string, nextPageOpenBox, "ShowAchievement")                                                       \
    X(std::string, itemBonusViewAds, "Skis") /* "Skis", "Key" or "DoubleCoins" */                            \
    X(int, runTimeShowInterstitial, 0)
    MODULES_RUN_STATE_FIELDS(MODULES_DECLARE_FIELD)

    // --- tuning constants -----------------------------------------------------------------------------
    static constexpr int versionCode = 2; // data version; a change drops the saved track position
    static constexpr float speedGameStart = 0.78f;
    static constexpr float maxSpeedGame = 1.5f;
    static constexpr float moreSpeedAni = 0.0f;
    static constexpr float maxSpeedAni = 1.75f;
    // Duration ranges (seconds) of the power-ups at upgrade level 0.
    static constexpr glm::vec2 timeUseSkis{10.0f, 12.0f};
    static constexpr glm::vec2 timeUsePower{5.0f, 10.0f};
    static constexpr glm::vec2 timeUseMagnet{5.0f, 10.0f};
    static constexpr glm::vec2 timeUseRocket{5.0f, 10.0f};
    static constexpr glm::vec2 timeUseXPoint{5.0f, 10.0f};
    static constexpr glm::vec2 timeUseCable{5.0f, 10.0f};
    static constexpr float timeAddPerLevel = 3.0f;
    static constexpr int maxLevelItem = 10;
    static constexpr int maxHoverboard = 9999;
    static constexpr int maxHeadstart = 10;
    static constexpr int maxScorebooster = 7;
    static constexpr int timeFarEnemy = 5;
    static constexpr float speedAddUseRocket = 2.0f;
    static constexpr float speedSlowCollider = 0.0f;
    static constexpr float rangeReborn = 100.0f;
    static constexpr float rangeRunObj = 100.0f;
    static constexpr float rangeShowCoin = 50.0f;
    static constexpr float rangeTakeOff = 30.0f;
    static constexpr float rangeHireBack = 10.0f;
    static constexpr float timeShowChest = 1.5f;
    static constexpr int coinBonusInvite = 300;
    static constexpr int coinMaxInviteDaily = 5000; // invitation coins a player may earn in one day
    static constexpr glm::vec2 numberSkisBonus{1.0f, 3.0f};
    static constexpr glm::vec2 numberKeyBonus{1.0f, 2.0f};
    static constexpr int timeShowInterstitial = 1;
    static constexpr glm::vec2 KTCScenes{480.0f, 800.0f};
    static constexpr glm::vec4 colorListLine{235.0f / 255.0f, 235.0f / 255.0f, 235.0f / 255.0f, 1.0f};
    static constexpr float maxPitchCoin = 0.95f;
    static constexpr float minPitchCoin = 0.75f;
    static constexpr float numChangePith = 0.04f;
    static constexpr float coinSoundMinGap = 0.1f;  // a coin sound sooner after the last one is dropped
    static constexpr float coinStreakPause = 0.5f;  // a longer pause between coins restarts the pitch
    static constexpr std::string_view codeSkisReward = "002";
    static constexpr std::string_view codeHeroReward = "002";
    static constexpr float requestTime = 0.1f;
    static constexpr float maxTime = 10.0f;

    // --- server addresses -----------------------------------------------------------------------------
    // Empty until SetServerBase gives the two hosts (settings with no built-in value).
#define MODULES_SERVER_ADDRESSES(X)                                                                          \
    X(std::string, linkPost, {})                                                                             \
    X(std::string, linkGet, {})                                                                              \
    X(std::string, linkGetCountry, {})                                                                       \
    X(std::string, linkGetDataMultiplayer, {})                                                               \
    X(std::string, linkGetMissions, {})                                                                      \
    X(std::string, linkGetChallenge, {})                                                                     \
    X(std::string, linkIconGame, {}) /* picture used in share posts, on the asset host */                    \
    X(std::string, linkChange, {})   /* store-link lookup, on the asset host */
    MODULES_SERVER_ADDRESSES(MODULES_DECLARE_FIELD)
    static constexpr std::string_view linkStoreGame = "?index=0";

    // --- online identity and race ---------------------------------------------------------------------
#define MODULES_ONLINE_FIELDS(X)                                                                             \
    X(std::string, fbID, "Null")                                                                             \
    X(std::string, fbName, "Null")                                                                           \
    X(std::string, fbLinkAvatar, "Null")                                                                     \
    X(engine::Sprite, fbMyAvatar, {})                                                                        \
    X(engine::Sprite, fbEnemyAvatar, {})                                                                     \
    X(std::vector<std::string>, fbAvatarEnemy, {})                                                           \
    X(std::vector<std::string>, fbNameEnemy, {})                                                             \
    X(std::vector<float>, fbHighScore, {})                                                                   \
    X(int, winNow, 0) /* race results not yet reported to the server */                                      \
    X(int, loseNow, 0)                                                                                       \
    X(int, failNow, 0)                                                                                       \
    X(engine::Handle<engine::GameObject>, facebookController, {})
    MODULES_ONLINE_FIELDS(MODULES_DECLARE_FIELD)

    // --- missions and challenges ----------------------------------------------------------------------
#define MODULES_TASK_FIELDS(X)                                                                               \
    X(bool, newMissions, false) /* a new day began and no mission has been completed since */                \
    X(bool, newChallenge, false)                                                                             \
    X(std::string, dataMissionsNew, {})                                                                      \
    X(std::string, dataChallengeNew, {})                                                                     \
    X(int, indexItemMissions, 0)                                                                             \
    X(int, totalItemMissions, 0)                                                                             \
    X(int, runItemMissions, 0)                                                                               \
    X(int, indexBonusMissions, 0)                                                                            \
    X(int, totalBonusMissions, 0)                                                                            \
    X(int, indexBonusChallenge, 0)                                                                           \
    X(int, totalBonusChallenge, 0)                                                                           \
    X(std::vector<std::string>, listTextRequire, {})                                                         \
    X(std::vector<std::string>, listTextColect, {})                                                          \
    X(bool, autoGetMissions, true)                                                                           \
    X(bool, autoGetChallenge, true)
    MODULES_TASK_FIELDS(MODULES_DECLARE_FIELD)

    // --- scene references: the main page ------------------------------------------------------------
#define MODULES_MAIN_PAGE_REFERENCES(X)                                                                      \
    X(engine::Handle<engine::GameObject>, mainCharacter, {})                                                 \
    X(engine::Handle<engine::GameObject>, itemShoeLeft, {})                                                  \
    X(engine::Handle<engine::GameObject>, itemShoeRight, {})                                                 \
    X(engine::Handle<engine::GameObject>, itemMagnet, {})                                                    \
    X(engine::Handle<engine::GameObject>, itemRocket, {})                                                    \
    X(engine::Handle<engine::GameObject>, itemCable, {})                                                     \
    X(engine::Handle<engine::Label>, textCoinPlay, {})                                                       \
    X(engine::Handle<engine::Label>, textScorePlay, {})                                                      \
    X(engine::Handle<engine::Label>, textXPointPlay, {})                                                     \
    X(engine::Handle<engine::Label>, textHighScore, {})                                                      \
    X(engine::Handle<engine::GameObject>, panelShowEatItemsLeft, {})                                         \
    X(engine::Handle<engine::GameObject>, panelShowEatItemsRight, {})                                        \
    X(engine::Handle<engine::GameObject>, panelEffectAddPoint, {})                                           \
    X(engine::Handle<engine::GameObject>, panelHighScoreNow, {})                                             \
    X(engine::Handle<engine::GameObject>, panelViewEnemy, {})                                                \
    X(engine::Handle<engine::GameObject>, panelGameGuide, {})                                                \
    X(engine::Handle<engine::GameObject>, panelMissions, {})                                                 \
    X(engine::Handle<engine::GameObject>, panelChallenge, {})                                                \
    X(engine::Handle<engine::GameObject>, panelBonus, {})                                                    \
    X(engine::Handle<engine::GameObject>, panelCrackGlass, {})                                               \
    X(engine::Handle<engine::GameObject>, panelBGEffectBonus, {})                                            \
    X(engine::Handle<engine::GameObject>, panelTextEffectBonus, {})                                          \
    X(engine::Handle<engine::GameObject>, panelTextEffectWinLose, {})                                        \
    X(engine::Handle<engine::GameObject>, panelFakeCity, {})                                                 \
    X(engine::Handle<engine::GameObject>, containMesItems, {})  /* power-up timers */                        \
    X(engine::Handle<engine::GameObject>, containButtonBuy, {}) /* in-run boost buttons */                   \
    X(engine::Handle<engine::GameObject>, containEffectAddPoint, {})                                         \
    X(engine::Handle<engine::GameObject>, parentResultOnline, {})                                            \
    X(engine::Handle<engine::GameObject>, mesSaveMeBox, {}) /* the continue offer */                         \
    X(engine::Handle<engine::GameObject>, mesNotEnoughKey, {})                                               \
    X(engine::Handle<engine::GameObject>, bonusFirstBox, {})                                                 \
    X(engine::Handle<engine::GameObject>, resultOnlineBox, {})                                               \
    X(engine::Handle<engine::GameObject>, containMainGame, {})                                               \
    X(engine::Handle<engine::GameObject>, containHeroConstruct, {})                                          \
    X(engine::Handle<engine::GameObject>, containAchievement, {})                                            \
    X(engine::Handle<engine::GameObject>, containShopItem, {})                                               \
    X(engine::Handle<engine::GameObject>, containHighScore, {})                                              \
    X(engine::Handle<engine::GameObject>, containOpenBox, {})                                                \
    X(engine::Handle<engine::GameObject>, parReborn, {})                                                     \
    X(engine::Handle<engine::GameObject>, parSkisCollider, {})                                               \
    X(engine::Handle<engine::GameObject>, parSpeedFly, {})                                                   \
    X(engine::Handle<engine::Label>, textDebug, {}) /* the on-screen debug log, when the scene has one */
    MODULES_MAIN_PAGE_REFERENCES(MODULES_DECLARE_FIELD)

    // --- scene references: the resource holder ------------------------------------------------------
    using Clip = std::shared_ptr<const engine::AudioClip>;
#define MODULES_RESOURCE_REFERENCES(X)                                                                       \
    X(std::vector<engine::Handle<engine::AudioSource>>, audioSource, {}) /* the one-shot sound players */    \
    X(Modules::Clip, audioBackgrond, {})                                                                     \
    X(Modules::Clip, audioRoadBonus, {})                                                                     \
    X(Modules::Clip, audioButton, {})                                                                        \
    X(Modules::Clip, audioTapPlay, {})                                                                       \
    X(Modules::Clip, audioOpenBox, {})                                                                       \
    X(Modules::Clip, audioSwipeMove, {})                                                                     \
    X(Modules::Clip, audioSwipeUp, {})                                                                       \
    X(Modules::Clip, audioSwipeDown, {})                                                                     \
    X(Modules::Clip, audioUpSkis, {})                                                                        \
    X(Modules::Clip, audioCollider, {})                                                                      \
    X(Modules::Clip, audioColliderDie, {})                                                                   \
    X(Modules::Clip, audioSurprise, {})                                                                      \
    X(Modules::Clip, audioShowMessage, {})                                                                   \
    X(Modules::Clip, audioRocket, {})                                                                        \
    X(Modules::Clip, audioCable, {})                                                                         \
    X(Modules::Clip, audioTrapoline, {})                                                                     \
    X(Modules::Clip, audioBrokenGlass, {})                                                                   \
    X(Modules::Clip, audioParReborn, {})                                                                     \
    X(Modules::Clip, audioParColSkis, {})                                                                    \
    X(Modules::Clip, audioBonusText, {})                                                                     \
    X(Modules::Clip, audioEatBonusBox, {})                                                                   \
    X(Modules::Clip, audioPoStart, {})                                                                       \
    X(Modules::Clip, audioPoNear, {})                                                                        \
    X(Modules::Clip, audioPoFar, {})                                                                         \
    X(std::vector<engine::Sprite>, listIconItem, {})                                                         \
    X(std::vector<engine::Sprite>, listIconBonus, {})                                                        \
    X(std::vector<ListMissionsClass>, listMissions, {})                                                      \
    X(std::vector<ListChallengeClass>, listChallenge, {})                                                    \
    X(engine::Sprite, iconHeadStart, {})                                                                     \
    X(engine::Sprite, iconScoreBooster, {})                                                                  \
    X(engine::Sprite, iconAvatarNull, {})
    MODULES_RESOURCE_REFERENCES(MODULES_DECLARE_FIELD)

    // --- scene references: catalogues, pools, loaders -------------------------------------------------
#define MODULES_CATALOGUE_REFERENCES(X)                                                                      \
    /* One display model per character and per hoverboard, in code order. */                                 \
    X(std::vector<engine::Handle<engine::GameObject>>, listHeroUse, {})                                      \
    X(std::vector<engine::Handle<engine::GameObject>>, listSkisUse, {})                                      \
    X(engine::Handle<engine::GameObject>, poolTerrains, {})                                                  \
    X(engine::Handle<engine::GameObject>, poolOthers, {})    /* carries the high-item controller */          \
    X(engine::Handle<engine::GameObject>, listResources, {}) /* carries the opponent loader */               \
    /* The track controller, which must also be a TrackResumeSource; it registers itself here. */            \
    X(engine::Handle<engine::Behaviour>, trackResumeSource, {})
    MODULES_CATALOGUE_REFERENCES(MODULES_DECLARE_FIELD)
    // --- start of the program and tests ---------------------------------------------------------------
    // Every field back to the initial value it had before main (the server addresses empty) and the
    // scramble key back to its fallback. Tests call it to start from a clean hub.
    static void RestoreInitialValues();
    // Fills the script addresses from the score-server and asset-host base URLs (scheme and host, a
    // trailing "/" allowed). An empty base leaves its addresses empty.
    static void SetServerBase(std::string_view scoreServerBase, std::string_view assetHostBase);

    // --- the run reset and the continue reset (ModulesReset.cpp) --------------------------------------
    static void ResetGame();
    static void RebornGame();
    // The run's mission and challenge bookkeeping, read from the active records (ModulesTasks.cpp).
    static void ResetMissions();
    static void ResetChallenge();
    // The hero touched a mission token: one more towards the active mission (missions/).
    static void CountMissionItem();
    // The hero touched a challenge token carrying this letter at this position of the word; returns
    // whether that completed the challenge (missions/).
    static bool StepChallenge(std::string_view letter, int index);

    // --- pick-ups (run/pickups/ModulesPickups.cpp) ----------------------------------------------------
    // The plus label: a copy of panelEffectAddPoint at location inside parent (at the scene root when
    // parent is null), its child "TextXPoint" showing "+" and pointAdd, destroyed timeDestroy seconds later.
    static void ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, engine::GameObject* parent,
                                        float timeDestroy);

    // --- power-ups (run/powerups/) ---------------------------------------------------------------------
    // The duration range of a power-up: its level-0 range plus timeAddPerLevel for each upgrade level.
    static glm::vec2 GetTimeItemUse(TypeItems codeItem);
    // Opens the kind's timer panel under containMesItems, or restarts the count of the one already open.
    static void SetPanelShowItem(TypeItems codeItem, const engine::Sprite& icon);
    // Wears a copy of itemAdd on the bone its ItemAddHero names for codeBody, among the descendants of
    // tran's object; the copy is named nameItem. Null when itemAdd has no setup for that body or the bone
    // is missing (the power-up still works, unworn).
    static engine::GameObject* SetModelUseItem(engine::Transform& tran, std::string_view codeBody,
                                               engine::GameObject* itemAdd, std::string_view nameItem,
                                               bool autoScale);
    // Destroys the first descendant of tran's object named nameItem.
    static void RemoveModelUseItem(engine::Transform& tran, std::string_view nameItem);
    // Hides the first descendant of tran's object named nameItem and returns it (null when absent).
    static engine::GameObject* HideModelUseItem(engine::Transform& tran, std::string_view nameItem);

    // --- helpers (ModulesHelpers.cpp) -----------------------------------------------------------------
    // Decimal digits to a number; no sign and no validation: "" is 0. Only for strings the game wrote.
    static int IntParseFast(std::string_view value);
    // Fixed physics steps in the given time, rounded up.
    static int SecondsToTimePerFrame(int seconds);
    // Depth-first, pre-order search of parent's descendants by name; the first match wins.
    static engine::GameObject* FindChildByName(const engine::GameObject& parent, std::string_view name);
    static void SetLayer(engine::GameObject& parent, std::string_view layerName, bool includeChildren);
    // Whether the hoverbike head start may be started here (off under a roof, in tunnels, on the bonus road).
    static void SetAllowHoverbike(bool valueSet);

    // --- sounds (ModulesAudio.cpp) --------------------------------------------------------------------
    // A one-shot sound on the first idle player of audioSource; coin sounds rise in pitch in a streak.
    static void PlayAudioClipFree(const Clip& audio, bool typeCoin);
    // A looping sound on the holder's own player (added when it has none), at the music volume.
    static void PlayAudioClipLoop(const Clip& audio, const engine::Handle<engine::GameObject>& holder);

    // --- saved progress: loading (ModulesLoad.cpp) ----------------------------------------------------
    static void LoadDataSave();

    // --- saved progress: writers (ModulesSave.cpp); change the field first, then call its writer -------
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock(); // also rewrites the hoverboard list
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveBonusWinFirst();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    // The eight settings, language first.
    static void SaveSettingValue();
    // Asks the track where the next run resumes and saves it; a negative slot saves nothing.
    static void UpdateIndexRunTerrain();

    // --- timed rewards (ModulesDateTime.cpp) ----------------------------------------------------------
    // The local date and time under the six plain keys firstSave + "Year" … "Second".
    static void SaveNewDateTime(std::string_view firstSave);

    // --- the end of a run and its rewards (core/runend/) ----------------------------------------------
    // Ends the run: interstitial pacing, track position saved, coins banked, best score saved, and the
    // next page opened (new best, mystery boxes or results).
    static void HandleGameOver();
    // Buys a continue for 2 to the power timeSaveMe keys and puts the run back under way; false (and
    // nothing changed) when the keys are not enough.
    static bool HandleReborn();
    // The one-time bonus of the first run that ends on a device, with its dialog.
    static void ShowBonusFirst();
    // Interstitial pacing: every timeShowInterstitial calls the advert controller is asked for one.
    static void CheckShowAds();
    // The opponent-race banner (typeMessage 0 a win, 1 a loss) and its coin bonus.
    static void ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus);

    // --- touch input (ui/main/ModulesInput.cpp) ---------------------------------------------------------
    // The main page's swipe thresholds from valueSensitivity (at the page's start and from the slider).
    static void UpdateValueSensitivity();

    // --- the bonus road (run/bonus/) ------------------------------------------------------------------
    // The bonus-road message of the given type; the track shows type 2 when the bonus scene turns round.
    static void ShowMessageBonusRoad(int typeMessage);

private:
    // The run values back to their initial values: the first step of ResetGame.
    static void RestoreRunValues();
};

#undef MODULES_DECLARE_FIELD

// Every field of the hub, group after group.
#define MODULES_FIELDS(X)                                                                                    \
    MODULES_PROGRESS_FIELDS(X)                                                                               \
    MODULES_SETTINGS_FIELDS(X)                                                                               \
    MODULES_RUN_VALUES(X)                                                                                    \
    MODULES_RUN_STATE_FIELDS(X)                                                                              \
    MODULES_SERVER_ADDRESSES(X)                                                                              \
    MODULES_ONLINE_FIELDS(X)                                                                                 \
    MODULES_TASK_FIELDS(X)                                                                                   \
    MODULES_MAIN_PAGE_REFERENCES(X)                                                                          \
    MODULES_RESOURCE_REFERENCES(X)                                                                           \
    MODULES_CATALOGUE_REFERENCES(X)
