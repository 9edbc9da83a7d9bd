#include <initializer_list>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

// The hub's fields. SetFieldsToInitialValues gives them their values before main (and again for tests,
// through RestoreInitialValues), so each initial value is written in exactly one place.

// possessions and progress (saved)
int Modules::totalCoin;
int Modules::totalKey;
float Modules::totalScore;
int Modules::totalSkis;
int Modules::totalHeadStart;
int Modules::totalScoreBooster;
int Modules::levelUpgradePower;
int Modules::levelUpgradeMagnet;
int Modules::levelUpgradeRocket;
int Modules::levelUpgradeXPoint;
int Modules::levelUpgradeCable;
int Modules::levelUpgradeSkis;
std::string Modules::codeHeroUse;
std::string Modules::codeSkisUse;
std::vector<std::string> Modules::listHeroUnlock;
std::vector<std::string> Modules::listSkisUnlock;
std::string Modules::gameGuide;
int Modules::bonusFirst;
int Modules::bonusWin;
int Modules::totalWin;
int Modules::clickRate;
std::string Modules::bonusFacebook;
int Modules::coinMaxInvite;
std::string Modules::namePlayOnline;
std::string Modules::nameRoomOnline;
std::string Modules::dataMissionsUse;
std::string Modules::dataChallengeUse;
std::string Modules::dataMissionsOld;
std::string Modules::dataChallengeOld;
int Modules::indexTypeTerrain;
int Modules::indexRunTerrain;
float Modules::pointRunTerrain;
float Modules::pointHeroTerrain;
std::string Modules::listCodeTerrain;
int Modules::totalUseGame;

// settings (saved)
int Modules::indexLanguage;
int Modules::autoCheckLang;
int Modules::volumeBackground;
int Modules::volumeAction;
int Modules::reducedEffect;
int Modules::skyEffect;
int Modules::valueSensitivity;
int Modules::countryEnemy;
int Modules::curvedWorld;

// run state (ResetGame, partly RebornGame)
StatusGame Modules::statusGame;
float Modules::speedGame;
float Modules::speedAddMoreUse;
int Modules::coinPlayer;
float Modules::scorePlayer;
float Modules::totalScoreNow;
int Modules::xPointPlayer;
int Modules::numberXpoint;
bool Modules::useSkis;
bool Modules::usePower;
bool Modules::useMagnet;
bool Modules::useRocket;
bool Modules::useJumper;
bool Modules::useXPoint;
bool Modules::useCable;
bool Modules::useBonus;
bool Modules::allowUseHoverbike;
bool Modules::startBonusRoad;
int Modules::distanceEnemy;
int Modules::timeSaveMe;
int Modules::totalMysteryBox;
bool Modules::showScorePlay;
bool Modules::runGameOverEffect;
bool Modules::getPointFirst;
bool Modules::runAffterDownBonus;
bool Modules::startViewOnline;
float Modules::pitchCoin;
float Modules::oldTime;
float Modules::oldTimePlayCoin;
int Modules::stepGuide;
bool Modules::autoTapPlay;
std::string Modules::nextPageOpenBox;
std::string Modules::itemBonusViewAds;
int Modules::runTimeShowInterstitial;

// server addresses
std::string Modules::linkPost;
std::string Modules::linkGet;
std::string Modules::linkGetCountry;
std::string Modules::linkGetDataMultiplayer;
std::string Modules::linkGetMissions;
std::string Modules::linkGetChallenge;
std::string Modules::linkIconGame;
std::string Modules::linkChange;

// online identity and race
std::string Modules::fbID;
std::string Modules::fbName;
std::string Modules::fbLinkAvatar;
engine::Sprite Modules::fbMyAvatar;
engine::Sprite Modules::fbEnemyAvatar;
std::vector<std::string> Modules::fbAvatarEnemy;
std::vector<std::string> Modules::fbNameEnemy;
std::vector<float> Modules::fbHighScore;
int Modules::winNow;
int Modules::loseNow;
int Modules::failNow;
engine::Handle<engine::GameObject> Modules::facebookController;

// missions and challenges
bool Modules::newMissions;
bool Modules::newChallenge;
std::string Modules::dataMissionsNew;
std::string Modules::dataChallengeNew;
int Modules::indexItemMissions;
int Modules::totalItemMissions;
int Modules::runItemMissions;
int Modules::indexBonusMissions;
int Modules::totalBonusMissions;
int Modules::indexBonusChallenge;
int Modules::totalBonusChallenge;
std::vector<std::string> Modules::listTextRequire;
std::vector<std::string> Modules::listTextColect;
bool Modules::autoGetMissions;
bool Modules::autoGetChallenge;

// scene references: the main page
engine::Handle<engine::GameObject> Modules::mainCharacter;
engine::Handle<engine::GameObject> Modules::itemShoeLeft;
engine::Handle<engine::GameObject> Modules::itemShoeRight;
engine::Handle<engine::GameObject> Modules::itemMagnet;
engine::Handle<engine::GameObject> Modules::itemRocket;
engine::Handle<engine::GameObject> Modules::itemCable;
engine::Handle<engine::Label> Modules::textCoinPlay;
engine::Handle<engine::Label> Modules::textScorePlay;
engine::Handle<engine::Label> Modules::textXPointPlay;
engine::Handle<engine::Label> Modules::textHighScore;
engine::Handle<engine::GameObject> Modules::panelShowEatItemsLeft;
engine::Handle<engine::GameObject> Modules::panelShowEatItemsRight;
engine::Handle<engine::GameObject> Modules::panelEffectAddPoint;
engine::Handle<engine::GameObject> Modules::panelHighScoreNow;
engine::Handle<engine::GameObject> Modules::panelViewEnemy;
engine::Handle<engine::GameObject> Modules::panelGameGuide;
engine::Handle<engine::GameObject> Modules::panelMissions;
engine::Handle<engine::GameObject> Modules::panelChallenge;
engine::Handle<engine::GameObject> Modules::panelBonus;
engine::Handle<engine::GameObject> Modules::panelCrackGlass;
engine::Handle<engine::GameObject> Modules::panelBGEffectBonus;
engine::Handle<engine::GameObject> Modules::panelTextEffectBonus;
engine::Handle<engine::GameObject> Modules::panelTextEffectWinLose;
engine::Handle<engine::GameObject> Modules::panelFakeCity;
engine::Handle<engine::GameObject> Modules::containMesItems;
engine::Handle<engine::GameObject> Modules::containButtonBuy;
engine::Handle<engine::GameObject> Modules::containEffectAddPoint;
engine::Handle<engine::GameObject> Modules::parentResultOnline;
engine::Handle<engine::GameObject> Modules::mesSaveMeBox;
engine::Handle<engine::GameObject> Modules::mesNotEnoughKey;
engine::Handle<engine::GameObject> Modules::bonusFirstBox;
engine::Handle<engine::GameObject> Modules::resultOnlineBox;
engine::Handle<engine::GameObject> Modules::containMainGame;
engine::Handle<engine::GameObject> Modules::containHeroConstruct;
engine::Handle<engine::GameObject> Modules::containAchievement;
engine::Handle<engine::GameObject> Modules::containShopItem;
engine::Handle<engine::GameObject> Modules::containHighScore;
engine::Handle<engine::GameObject> Modules::containOpenBox;
engine::Handle<engine::GameObject> Modules::parReborn;
engine::Handle<engine::GameObject> Modules::parSkisCollider;
engine::Handle<engine::GameObject> Modules::parSpeedFly;

// scene references: the resource holder
std::vector<engine::Handle<engine::AudioSource>> Modules::audioSource;
Modules::Clip Modules::audioBackgrond;
Modules::Clip Modules::audioRoadBonus;
Modules::Clip Modules::audioButton;
Modules::Clip Modules::audioTapPlay;
Modules::Clip Modules::audioOpenBox;
Modules::Clip Modules::audioSwipeMove;
Modules::Clip Modules::audioSwipeUp;
Modules::Clip Modules::audioSwipeDown;
Modules::Clip Modules::audioUpSkis;
Modules::Clip Modules::audioCollider;
Modules::Clip Modules::audioColliderDie;
Modules::Clip Modules::audioSurprise;
Modules::Clip Modules::audioShowMessage;
Modules::Clip Modules::audioRocket;
Modules::Clip Modules::audioCable;
Modules::Clip Modules::audioTrapoline;
Modules::Clip Modules::audioBrokenGlass;
Modules::Clip Modules::audioParReborn;
Modules::Clip Modules::audioParColSkis;
Modules::Clip Modules::audioBonusText;
Modules::Clip Modules::audioEatBonusBox;
Modules::Clip Modules::audioPoStart;
Modules::Clip Modules::audioPoNear;
Modules::Clip Modules::audioPoFar;
std::vector<engine::Sprite> Modules::listIconItem;
std::vector<engine::Sprite> Modules::listIconBonus;
std::vector<ListMissionsClass> Modules::listMissions;
std::vector<ListChallengeClass> Modules::listChallenge;
engine::Sprite Modules::iconHeadStart;
engine::Sprite Modules::iconScoreBooster;
engine::Sprite Modules::iconAvatarNull;

// scene references: catalogues, pools, loaders
std::vector<engine::Handle<engine::GameObject>> Modules::listHeroUse;
std::vector<engine::Handle<engine::GameObject>> Modules::listSkisUse;
engine::Handle<engine::GameObject> Modules::poolTerrains;
engine::Handle<engine::GameObject> Modules::poolOthers;
engine::Handle<engine::GameObject> Modules::listResources;
engine::Handle<engine::Behaviour> Modules::trackResumeSource;

void Modules::SetFieldsToInitialValues() {
    // possessions and progress
    totalCoin = 0;
    totalKey = 10;
    totalScore = 100.0f;
    totalSkis = 5;
    totalHeadStart = 0;
    totalScoreBooster = 0;
    levelUpgradePower = levelUpgradeMagnet = levelUpgradeRocket = 0;
    levelUpgradeXPoint = levelUpgradeCable = levelUpgradeSkis = 0;
    codeHeroUse = "001";
    codeSkisUse = "001";
    listHeroUnlock = {"001"};
    listSkisUnlock = {"001"};
    gameGuide = "YES";
    bonusFirst = bonusWin = totalWin = 0;
    clickRate = 0;
    bonusFacebook = "No";
    coinMaxInvite = coinMaxInviteDaily;
    namePlayOnline.clear();
    nameRoomOnline.clear();
    dataMissionsUse.clear();
    dataChallengeUse.clear();
    dataMissionsOld.clear();
    dataChallengeOld.clear();
    indexTypeTerrain = indexRunTerrain = 0;
    pointRunTerrain = pointHeroTerrain = 0.0f;
    listCodeTerrain.clear();
    totalUseGame = 0;

    // settings
    indexLanguage = 0;
    autoCheckLang = 1;
    volumeBackground = 1;
    volumeAction = 1;
    reducedEffect = 0;
    skyEffect = 0;
    valueSensitivity = 60;
    countryEnemy = 1;
    curvedWorld = 1;

    // run state
    statusGame = StatusGame::menu;
    speedGame = speedGameStart;
    speedAddMoreUse = 1.0f;
    coinPlayer = 0;
    scorePlayer = 0.0f;
    totalScoreNow = 0.0f;
    xPointPlayer = 1;
    numberXpoint = 1;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
    allowUseHoverbike = true;
    startBonusRoad = false;
    distanceEnemy = 1;
    timeSaveMe = 0;
    totalMysteryBox = 0;
    showScorePlay = false;
    runGameOverEffect = getPointFirst = false;
    runAffterDownBonus = false;
    startViewOnline = false;
    pitchCoin = maxPitchCoin;
    oldTime = 0.0f;
    oldTimePlayCoin = 0.0f;
    stepGuide = 0;
    autoTapPlay = false;
    nextPageOpenBox = "ShowAchievement";
    itemBonusViewAds = "Skis";
    runTimeShowInterstitial = 0;

    // server addresses
    for (std::string* link : {&linkPost, &linkGet, &linkGetCountry, &linkGetDataMultiplayer, &linkGetMissions,
                              &linkGetChallenge, &linkIconGame, &linkChange})
        link->clear();

    // online identity and race
    fbID = fbName = fbLinkAvatar = "Null";
    fbMyAvatar = {};
    fbEnemyAvatar = {};
    fbAvatarEnemy.clear();
    fbNameEnemy.clear();
    fbHighScore.clear();
    winNow = loseNow = failNow = 0;
    facebookController.reset();

    // missions and challenges
    newMissions = newChallenge = false;
    dataMissionsNew.clear();
    dataChallengeNew.clear();
    indexItemMissions = totalItemMissions = runItemMissions = indexBonusMissions = totalBonusMissions = 0;
    indexBonusChallenge = totalBonusChallenge = 0;
    listTextRequire.clear();
    listTextColect.clear();
    autoGetMissions = autoGetChallenge = true;

    // scene references
    for (engine::Handle<engine::GameObject>* object :
         {&mainCharacter, &itemShoeLeft, &itemShoeRight, &itemMagnet, &itemRocket, &itemCable,
          &panelShowEatItemsLeft, &panelShowEatItemsRight, &panelEffectAddPoint, &panelHighScoreNow,
          &panelViewEnemy, &panelGameGuide, &panelMissions, &panelChallenge, &panelBonus, &panelCrackGlass,
          &panelBGEffectBonus, &panelTextEffectBonus, &panelTextEffectWinLose, &panelFakeCity, &containMesItems,
          &containButtonBuy, &containEffectAddPoint, &parentResultOnline, &mesSaveMeBox, &mesNotEnoughKey,
          &bonusFirstBox, &resultOnlineBox, &containMainGame, &containHeroConstruct, &containAchievement,
          &containShopItem, &containHighScore, &containOpenBox, &parReborn, &parSkisCollider, &parSpeedFly,
          &poolTerrains, &poolOthers, &listResources})
        object->reset();
    for (engine::Handle<engine::Label>* label : {&textCoinPlay, &textScorePlay, &textXPointPlay, &textHighScore})
        label->reset();
    trackResumeSource.reset();
    audioSource.clear();
    for (Clip* clip : {&audioBackgrond, &audioRoadBonus, &audioButton, &audioTapPlay, &audioOpenBox,
                       &audioSwipeMove, &audioSwipeUp, &audioSwipeDown, &audioUpSkis, &audioCollider,
                       &audioColliderDie, &audioSurprise, &audioShowMessage, &audioRocket, &audioCable,
                       &audioTrapoline, &audioBrokenGlass, &audioParReborn, &audioParColSkis, &audioBonusText,
                       &audioEatBonusBox, &audioPoStart, &audioPoNear, &audioPoFar})
        clip->reset();
    listIconItem.clear();
    listIconBonus.clear();
    listMissions.clear();
    listChallenge.clear();
    iconHeadStart = iconScoreBooster = iconAvatarNull = {};
    listHeroUse.clear();
    listSkisUse.clear();
}

// Before main. No other file's static initialiser may read the hub: its values only exist from here on.
const bool Modules::fieldsInitialised = (SetFieldsToInitialValues(), true);

void Modules::RestoreInitialValues() {
    SetFieldsToInitialValues();
    // The scramble key too, until the start-up load binds it to the device again.
    SaveLoadData::khoaBiMat = SaveLoadData::khoaDuPhong;
}

namespace {

std::string WithoutTrailingSlashes(std::string_view base) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return std::string(base);
}

std::string Address(const std::string& base, std::string_view path) {
    if (base.empty()) return {};
    std::string link = base;
    if (path.front() != '/') link += '/';
    link += path;
    return link;
}

} // namespace

void Modules::SetServerBase(std::string_view scoreServerBase, std::string_view assetHostBase) {
    const std::string scores = WithoutTrailingSlashes(scoreServerBase);
    linkPost = Address(scores, "PostScoreTL.php");
    linkGet = Address(scores, "GetScoreTL.php");
    linkGetCountry = Address(scores, "GetScoreCountryTL.php");
    linkGetDataMultiplayer = Address(scores, "GetDataMultiplayerTL.php");
    linkGetMissions = Address(scores, "GetMissions.php");
    linkGetChallenge = Address(scores, "GetChallenge.php");
    const std::string assets = WithoutTrailingSlashes(assetHostBase);
    linkIconGame = Address(assets, "/Others/Icons/IconMarrowind.png");
    linkChange = Address(assets, "/Others/ChangeLink.php");
}
