#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/ListTemplates.h"
#include "core/StatusGame.h"
#include "platform/image/Image.h"
#include "platform/object/Handle.h"

namespace engine {
class AudioSource;
class Behaviour;
class GameObject;
class Label;
struct AudioClip;
} // namespace engine

// The game state hub: every value that more than one behaviour needs, and the operations many of them
// share. Static members only; behaviours read and write the fields directly, on the main thread.
//
// The fields are defined in ModulesFields.cpp, which also gives each its initial value, once, before main
// and again whenever RestoreInitialValues is called. The operations are defined by the subsystem
// that owns them: the run reset (ModulesReset.cpp), sounds (ModulesAudio.cpp), the scene and parsing
// helpers (ModulesHelpers.cpp), saving (ModulesSave.cpp) and loading (ModulesLoad.cpp) of progress.
class Modules {
public:
    Modules() = delete;

    // --- possessions and progress (saved) -------------------------------------------------------------
    static int totalCoin;
    static int totalKey;
    static float totalScore; // best score ever reached
    static int totalSkis;    // hoverboards owned
    static int totalHeadStart;
    static int totalScoreBooster;
    static int levelUpgradePower;  // power shoes
    static int levelUpgradeMagnet; // coin magnet
    static int levelUpgradeRocket; // jetpack
    static int levelUpgradeXPoint; // score multiplier
    static int levelUpgradeCable;  // hoverbike
    static int levelUpgradeSkis;   // hoverboard
    static std::string codeHeroUse; // character in use, a three-digit code
    static std::string codeSkisUse; // hoverboard in use
    static std::vector<std::string> listHeroUnlock;
    static std::vector<std::string> listSkisUnlock;
    static std::string gameGuide; // "YES" while the first-run guide is to be played, then "NO"
    static int bonusFirst;        // 1 once the first-game-over bonus has been given
    static int bonusWin;
    static int totalWin;
    static int clickRate;             // state of the rating request
    static std::string bonusFacebook; // social-share bonus state, "No" at first
    static int coinMaxInvite;         // coins still to be earned from invitations today
    static std::string namePlayOnline;
    static std::string nameRoomOnline;
    static std::string dataMissionsUse;
    static std::string dataChallengeUse;
    static std::string dataMissionsOld;
    static std::string dataChallengeOld;
    // Where the next run's track resumes: scene, sequence slot, first-piece position, ground height
    // under the runner and the queue of piece codes.
    static int indexTypeTerrain;
    static int indexRunTerrain;
    static float pointRunTerrain;
    static float pointHeroTerrain;
    static std::string listCodeTerrain;
    static int totalUseGame; // launches, capped by the start-up loader

    // --- settings (saved) -----------------------------------------------------------------------------
    static int indexLanguage;    // index into the language tables, 0-10
    static int autoCheckLang;    // 1: choose the language from the device at the next start
    static int volumeBackground; // music on (1) or off (0); also the music volume
    static int volumeAction;     // sound effects on (1) or off (0)
    static int reducedEffect;    // effects level 0, 1 or 2
    static int skyEffect;        // saved with the settings; nothing changes it
    static int valueSensitivity; // swipe sensitivity 0-100
    static int countryEnemy;     // 1: opponents from the player's country; 0: friends
    static int curvedWorld;      // world bending on (1) or off (0)

    // --- run state (ResetGame, partly RebornGame) -----------------------------------------------------
    static StatusGame statusGame;
    static float speedGame;       // run speed factor, ramped by the track
    static float speedAddMoreUse; // multiplier on the track speed: 0 in a stumble, higher in flight
    static int coinPlayer;
    static float scorePlayer;
    static float totalScoreNow; // score of the next opponent to beat
    static int xPointPlayer;    // score multiplier in effect
    static int numberXpoint;    // the part of xPointPlayer the multiplier power-up adds
    static bool useSkis;
    static bool usePower;
    static bool useMagnet;
    static bool useRocket;
    static bool useJumper;
    static bool useXPoint;
    static bool useCable;
    static bool useBonus;
    static bool allowUseHoverbike;
    static bool startBonusRoad;
    static int distanceEnemy; // pursuer distance level: 0 caught, 1 near, 2 far
    static int timeSaveMe;    // continues bought this run; the next costs 2 to this power keys
    static int totalMysteryBox;
    static bool showScorePlay;
    static bool runGameOverEffect;
    static bool getPointFirst;
    static bool runAffterDownBonus;
    static bool startViewOnline;
    static float pitchCoin;       // pitch of the next coin sound
    static float oldTime;         // game time of the last coin; 0 right after the reset
    static float oldTimePlayCoin; // game time the last coin sound started
    static int stepGuide;
    static bool autoTapPlay;
    static std::string nextPageOpenBox;
    static std::string itemBonusViewAds; // "Skis", "Key" or "DoubleCoins"
    static int runTimeShowInterstitial;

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
    static std::string linkPost;
    static std::string linkGet;
    static std::string linkGetCountry;
    static std::string linkGetDataMultiplayer;
    static std::string linkGetMissions;
    static std::string linkGetChallenge;
    static std::string linkIconGame; // picture used in share posts, on the asset host
    static std::string linkChange;   // store-link lookup, on the asset host
    static constexpr std::string_view linkStoreGame = "?index=0";

    // --- online identity and race ---------------------------------------------------------------------
    static std::string fbID;
    static std::string fbName;
    static std::string fbLinkAvatar;
    static engine::Sprite fbMyAvatar;
    static engine::Sprite fbEnemyAvatar;
    static std::vector<std::string> fbAvatarEnemy;
    static std::vector<std::string> fbNameEnemy;
    static std::vector<float> fbHighScore;
    static int winNow; // race results not yet reported to the server
    static int loseNow;
    static int failNow;
    static engine::Handle<engine::GameObject> facebookController;

    // --- missions and challenges ----------------------------------------------------------------------
    static bool newMissions; // a new day began and no mission has been completed since
    static bool newChallenge;
    static std::string dataMissionsNew;
    static std::string dataChallengeNew;
    static int indexItemMissions;
    static int totalItemMissions;
    static int runItemMissions;
    static int indexBonusMissions;
    static int totalBonusMissions;
    static int indexBonusChallenge;
    static int totalBonusChallenge;
    static std::vector<std::string> listTextRequire;
    static std::vector<std::string> listTextColect;
    static bool autoGetMissions;
    static bool autoGetChallenge;

    // --- scene references: the main page ------------------------------------------------------------
    static engine::Handle<engine::GameObject> mainCharacter;
    static engine::Handle<engine::GameObject> itemShoeLeft;
    static engine::Handle<engine::GameObject> itemShoeRight;
    static engine::Handle<engine::GameObject> itemMagnet;
    static engine::Handle<engine::GameObject> itemRocket;
    static engine::Handle<engine::GameObject> itemCable;
    static engine::Handle<engine::Label> textCoinPlay;
    static engine::Handle<engine::Label> textScorePlay;
    static engine::Handle<engine::Label> textXPointPlay;
    static engine::Handle<engine::Label> textHighScore;
    static engine::Handle<engine::GameObject> panelShowEatItemsLeft;
    static engine::Handle<engine::GameObject> panelShowEatItemsRight;
    static engine::Handle<engine::GameObject> panelEffectAddPoint;
    static engine::Handle<engine::GameObject> panelHighScoreNow;
    static engine::Handle<engine::GameObject> panelViewEnemy;
    static engine::Handle<engine::GameObject> panelGameGuide;
    static engine::Handle<engine::GameObject> panelMissions;
    static engine::Handle<engine::GameObject> panelChallenge;
    static engine::Handle<engine::GameObject> panelBonus;
    static engine::Handle<engine::GameObject> panelCrackGlass;
    static engine::Handle<engine::GameObject> panelBGEffectBonus;
    static engine::Handle<engine::GameObject> panelTextEffectBonus;
    static engine::Handle<engine::GameObject> panelTextEffectWinLose;
    static engine::Handle<engine::GameObject> panelFakeCity;
    static engine::Handle<engine::GameObject> containMesItems;   // power-up timers
    static engine::Handle<engine::GameObject> containButtonBuy;  // in-run boost buttons
    static engine::Handle<engine::GameObject> containEffectAddPoint;
    static engine::Handle<engine::GameObject> parentResultOnline;
    static engine::Handle<engine::GameObject> mesSaveMeBox; // the continue offer
    static engine::Handle<engine::GameObject> mesNotEnoughKey;
    static engine::Handle<engine::GameObject> bonusFirstBox;
    static engine::Handle<engine::GameObject> resultOnlineBox;
    static engine::Handle<engine::GameObject> containMainGame;
    static engine::Handle<engine::GameObject> containHeroConstruct;
    static engine::Handle<engine::GameObject> containAchievement;
    static engine::Handle<engine::GameObject> containShopItem;
    static engine::Handle<engine::GameObject> containHighScore;
    static engine::Handle<engine::GameObject> containOpenBox;
    static engine::Handle<engine::GameObject> parReborn;
    static engine::Handle<engine::GameObject> parSkisCollider;
    static engine::Handle<engine::GameObject> parSpeedFly;

    // --- scene references: the resource holder ------------------------------------------------------
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static std::vector<engine::Handle<engine::AudioSource>> audioSource; // the one-shot sound players
    static Clip audioBackgrond;
    static Clip audioRoadBonus;
    static Clip audioButton;
    static Clip audioTapPlay;
    static Clip audioOpenBox;
    static Clip audioSwipeMove;
    static Clip audioSwipeUp;
    static Clip audioSwipeDown;
    static Clip audioUpSkis;
    static Clip audioCollider;
    static Clip audioColliderDie;
    static Clip audioSurprise;
    static Clip audioShowMessage;
    static Clip audioRocket;
    static Clip audioCable;
    static Clip audioTrapoline;
    static Clip audioBrokenGlass;
    static Clip audioParReborn;
    static Clip audioParColSkis;
    static Clip audioBonusText;
    static Clip audioEatBonusBox;
    static Clip audioPoStart;
    static Clip audioPoNear;
    static Clip audioPoFar;
    static std::vector<engine::Sprite> listIconItem;
    static std::vector<engine::Sprite> listIconBonus;
    static std::vector<ListMissionsClass> listMissions;
    static std::vector<ListChallengeClass> listChallenge;
    static engine::Sprite iconHeadStart;
    static engine::Sprite iconScoreBooster;
    static engine::Sprite iconAvatarNull;

    // --- scene references: catalogues, pools, loaders -------------------------------------------------
    static std::vector<engine::Handle<engine::GameObject>> listHeroUse; // one display model per character
    static std::vector<engine::Handle<engine::GameObject>> listSkisUse; // and per hoverboard
    static engine::Handle<engine::GameObject> poolTerrains;
    static engine::Handle<engine::GameObject> poolOthers; // carries the high-item controller
    static engine::Handle<engine::GameObject> listResources; // carries the opponent loader
    // The track controller, which must also be a TrackResumeSource; it registers itself here.
    static engine::Handle<engine::Behaviour> trackResumeSource;

    // --- start of the program and tests ---------------------------------------------------------------
    // Every field back to its initial value, the server addresses emptied and the scramble key back to
    // its fallback. Runs once before main; tests call it to start from a clean hub.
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

private:
    static void SetFieldsToInitialValues();
    static const bool fieldsInitialised;
};
