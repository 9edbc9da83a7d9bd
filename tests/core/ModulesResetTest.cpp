#include <functional>
#include <string_view>

#include "HubFieldValues.h"
#include "HubFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace {

// Stand in for behaviours of later subsystems that answer a call by name (method tables are per type).
struct OpponentLoader {
    static constexpr const char* method = "CallStart";
};
struct HighItems {
    static constexpr const char* method = "ResetAllItems";
};

// A behaviour that runs a test's callback when its method is called by name. As a template it
// yields a separate type for each Kind, and so a separate method table; one shared type could not
// answer to two different names.
template <class Kind> class Answering final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(Answering)
    std::function<void()> onCall;
    void Answer() {
        if (onCall) onCall();
    }
    void DeclareMethods(engine::MethodTable& table) override { table.Add(Kind::method, &Answering::Answer); }
};

class ModulesResetTest : public HubTest {
protected:
    engine::GameObject& Panel(const char* name, engine::GameObject* parent = nullptr) {
        return world.CreateObject(name, parent);
    }
    // Returns the new component by reference so that the caller can attach its onCall afterwards.
    template <class Kind> Answering<Kind>& AnswerOn(engine::GameObject& object) {
        return object.AddComponent<Answering<Kind>>();
    }

    // The guide panel with the children the reset rewinds.
    engine::GameObject& MakeGuide() {
        // Each child starts in the opposite of its rewound state: the hand is hidden, the text is
        // a later hint, the arrow is turned by 90 degrees and the picture is left enabled. A
        // rewind that missed one of them would therefore show.
        engine::GameObject& guide = Panel("PanelGameGuide");
        Panel("Hand", &guide).SetActive(false);
        Panel("TextGuide", &guide).AddComponent<engine::Label>().text = "Swipe up";
        Panel("ArrowGuide", &guide).transform().setEulerAngles({0.0f, 0.0f, 90.0f});
        Panel("IconItemBuy", &guide).AddComponent<engine::Picture>();
        Modules::panelGameGuide = &guide;
        return guide;
    }
};

// Gives each field a value other than the one ResetGame restores, for example distanceEnemy 0
// against 1 and pitchCoin 0.8 against 0.95. A new line here needs such a differing value too, or
// the check after the reset would pass without any reset.
void MessUpTheRun() {
    Modules::statusGame = StatusGame::over;
    Modules::startBonusRoad = true;
    Modules::speedGame = 1.3f;
    Modules::speedAddMoreUse = 0.0f;
    Modules::coinPlayer = 321;
    Modules::scorePlayer = 4567.0f;
    Modules::xPointPlayer = 6;
    Modules::numberXpoint = 2;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = true;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = true;
    Modules::allowUseHoverbike = false;
    Modules::distanceEnemy = 0;
    Modules::timeSaveMe = 3;
    Modules::totalMysteryBox = 2;
    Modules::pitchCoin = 0.8f;
    Modules::oldTime = 12.0f;
    Modules::showScorePlay = true;
    Modules::runGameOverEffect = true;
    Modules::getPointFirst = true;
    Modules::startViewOnline = true;
}

} // namespace

TEST_F(ModulesResetTest, ResetGameTakesItsStepsInOrder) {
    engine::GameObject& crack = Panel("PanelCrackGlass");
    engine::GameObject& highScore = Panel("PanelHighScoreNow");
    engine::GameObject& resultOnline = Panel("ParentResultOnline");
    engine::GameObject& buttons = Panel("ContainButtonBuy");
    // The reset has to empty this container, so it needs a child to lose; the timer container gets
    // one for the same reason.
    Panel("HeadStartButton", &buttons);
    engine::GameObject& timers = Panel("ContainMesItems");
    Panel("MagnetTimer", &timers);
    engine::GameObject& resources = Panel("ListResources");
    engine::GameObject& pool = Panel("PoolOthers");
    auto& xPoint = Panel("TextXPoint").AddComponent<engine::Label>();
    Modules::panelCrackGlass = &crack;
    Modules::panelHighScoreNow = &highScore;
    Modules::parentResultOnline = &resultOnline;
    Modules::containButtonBuy = &buttons;
    Modules::containMesItems = &timers;
    Modules::textXPointPlay = &xPoint;
    Modules::listResources = &resources;
    Modules::poolOthers = &pool;
    // The fourth field, 15, is the one the first callback expects in totalItemMissions, which
    // shows that the record was read before the opponents were called.
    Modules::dataMissionsUse = "4;1;2;15;0;300";
    MakeGuide();
    MessUpTheRun();

    // The callbacks capture this list and the panels by reference. That holds because they run
    // inside ResetGame, while these locals are still alive.
    std::vector<std::string> order;
    AnswerOn<OpponentLoader>(resources).onCall = [&] {
        order.push_back("opponents");
        // The run values and the mission bookkeeping are reset and the glass is gone; the panels not yet.
        EXPECT_EQ(Modules::statusGame, StatusGame::menu);
        EXPECT_EQ(Modules::totalItemMissions, 15);
        EXPECT_FALSE(crack.activeSelf());
        EXPECT_TRUE(highScore.activeSelf());
        // The guide still stands at the 5 set just before the reset; the second callback finds 0,
        // so the guide is rewound between the two calls.
        EXPECT_EQ(Modules::stepGuide, 5);
    };
    AnswerOn<HighItems>(pool).onCall = [&] {
        order.push_back("high items");
        EXPECT_FALSE(resultOnline.activeSelf());
        EXPECT_EQ(Modules::stepGuide, 0);
        // Destruction is deferred: inside the reset the child can still be reached and is merely
        // marked. It leaves its parent during the world step at the end of the test.
        EXPECT_TRUE(buttons.child(0)->destroyRequested());
        EXPECT_TRUE(timers.child(0)->destroyRequested());
        EXPECT_EQ(xPoint.text, "x1");
        EXPECT_TRUE(Modules::startViewOnline); // the last step
    };
    Modules::stepGuide = 5;

    Modules::ResetGame();
    EXPECT_EQ(order, (std::vector<std::string>{"opponents", "high items"}));
    EXPECT_FALSE(Modules::startViewOnline);
    // Carries out the requested destructions; the child counts are checked after it for that
    // reason.
    world.Step(0.02f);
    EXPECT_EQ(buttons.childCount(), 0u);
    EXPECT_EQ(timers.childCount(), 0u);
}

TEST_F(ModulesResetTest, ResetGameClearsTheRunValues) {
    MessUpTheRun();
    // This field and oldTimePlayCoin are set to values the reset must not touch, and both are
    // compared unchanged at the end.
    Modules::totalScoreNow = 900.0f; // the next opponent's score is the opponent loader's to change
    Modules::oldTimePlayCoin = 3.0f;
    Modules::ResetGame(); // with no scene objects at all: each scene step does nothing

    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(Modules::scorePlayer, 0.0f);
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(Modules::numberXpoint, 1);
    for (bool flag : {Modules::useSkis, Modules::usePower, Modules::useMagnet, Modules::useRocket, Modules::useJumper,
                      Modules::useXPoint, Modules::useCable, Modules::useBonus})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::timeSaveMe, 0);
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_EQ(Modules::oldTime, 0.0f);
    EXPECT_FALSE(Modules::showScorePlay);
    EXPECT_FALSE(Modules::runGameOverEffect);
    EXPECT_FALSE(Modules::getPointFirst);
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(Modules::totalScoreNow, 900.0f);
    EXPECT_EQ(Modules::oldTimePlayCoin, 3.0f);
}

// Walks the run-value list itself, so a run value added to it is covered here without a new line.
TEST_F(ModulesResetTest, ResetGameRestoresEveryListedRunValue) {
    // Other supplies a value that differs from the one passed in, and Same compares two values, so
    // the macros below can treat fields of different types alike.
    HubFieldValues values(world);
// The initial value arrives as variable arguments because it may itself contain commas. The
// assertion guards the test: if the changed value equalled the initial one, the later comparison
// would prove nothing.
#define SET_OTHER(type, name, ...)                                                                           \
    Modules::name = values.Other(HUB_INITIAL_VALUE(type, __VA_ARGS__));                                      \
    ASSERT_FALSE(values.Same(Modules::name, HUB_INITIAL_VALUE(type, __VA_ARGS__))) << #name;
    // Expands to one change and one assertion for each entry in the list.
    MODULES_RUN_VALUES(SET_OTHER)
#undef SET_OTHER

    Modules::ResetGame();
#define EXPECT_INITIAL(type, name, ...)                                                                      \
    EXPECT_TRUE(values.Same(Modules::name, HUB_INITIAL_VALUE(type, __VA_ARGS__))) << #name;
    MODULES_RUN_VALUES(EXPECT_INITIAL)
#undef EXPECT_INITIAL
}

// The rest of the run state belongs to other behaviours (the opponent's score, the next page, the advert
// reward, the interstitial pacing): only the run's last step touches it, and the guide step while the
// guide is still to be played.
TEST_F(ModulesResetTest, ResetGameKeepsTheRestOfTheRunState) {
    HubFieldValues values(world);
// Besides changing the field, this declares a local constant with the field's own name. After the
// reset, Modules::name is the current value and the bare name is the value from before.
#define SET_OTHER_AND_KEEP(type, name, ...)                                                                  \
    Modules::name = values.Other(HUB_INITIAL_VALUE(type, __VA_ARGS__));                                      \
    const type name = Modules::name;
    MODULES_RUN_STATE_FIELDS(SET_OTHER_AND_KEEP)
#undef SET_OTHER_AND_KEEP
    Modules::gameGuide = "NO";

    Modules::ResetGame();
    EXPECT_FALSE(Modules::startViewOnline);
// startViewOnline is left out by its name because the reset clears it as its last step, which is
// checked separately above.
#define EXPECT_KEPT(type, name, ...)                                                                         \
    if (std::string_view(#name) != "startViewOnline") {                                                      \
        EXPECT_TRUE(values.Same(Modules::name, name)) << #name;                                              \
    }
    MODULES_RUN_STATE_FIELDS(EXPECT_KEPT)
#undef EXPECT_KEPT
}

TEST_F(ModulesResetTest, TheGuideIsRewoundOnlyWhileItIsStillToBePlayed) {
    engine::GameObject& guide = MakeGuide();
    Modules::stepGuide = 3;
    // With "NO" the guide step is skipped as a whole: the step number stays 3, the hand stays
    // hidden and the text keeps its later hint.
    Modules::gameGuide = "NO";
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 3);
    EXPECT_FALSE(guide.FindChild("Hand")->activeSelf());
    EXPECT_EQ(guide.FindChild("TextGuide")->GetComponent<engine::Label>()->text, "Swipe up");

    Modules::gameGuide = "YES";
    Modules::ResetGame();
    EXPECT_EQ(Modules::stepGuide, 0);
    for (const auto& child : guide.children()) EXPECT_TRUE(child->activeSelf()) << child->name();
    EXPECT_EQ(guide.FindChild("TextGuide")->GetComponent<engine::Label>()->text, "Swipe left");
    // A quaternion and its negative describe the same rotation, hence the absolute value. No
    // rotation gives |w| = 1, while the 90 degrees set by MakeGuide would give about 0.707.
    const glm::quat arrow = guide.FindChild("ArrowGuide")->transform().rotation();
    EXPECT_NEAR(std::abs(arrow.w), 1.0f, 1e-6f);
    // The picture component is switched off although its object was made active with the other
    // children, so the two states are checked separately.
    EXPECT_FALSE(guide.FindChild("IconItemBuy")->GetComponent<engine::Picture>()->enabled());
}

TEST_F(ModulesResetTest, EachContinueDoublesTheNextPriceUntilTheRunIsReset) {
    engine::GameObject& crack = Panel("PanelCrackGlass");
    Modules::panelCrackGlass = &crack;
    MessUpTheRun();
    // MessUpTheRun leaves 3 here; starting from 0 makes the counts 1 and 2 below readable as the
    // number of continues.
    Modules::timeSaveMe = 0;

    Modules::RebornGame();
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FALSE(Modules::useSkis || Modules::usePower || Modules::useMagnet || Modules::useRocket ||
                 Modules::useJumper || Modules::useXPoint || Modules::useCable || Modules::useBonus);
    // A continue sets 2, whereas a full reset sets 1, so the two paths cannot share this value.
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FALSE(crack.activeSelf());
    EXPECT_FALSE(Modules::runGameOverEffect);
    EXPECT_FALSE(Modules::getPointFirst);
    // The run carries on: score, coins and speed stay.
    EXPECT_EQ(Modules::scorePlayer, 4567.0f);
    EXPECT_EQ(Modules::coinPlayer, 321);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.3f);

    Modules::panelCrackGlass.reset(); // the glass is optional
    // No reset lies between the two continues, so the count goes on from 1 to 2 until ResetGame
    // puts it back to 0.
    Modules::RebornGame();
    EXPECT_EQ(Modules::timeSaveMe, 2);
    Modules::ResetGame();
    EXPECT_EQ(Modules::timeSaveMe, 0);
}

TEST_F(ModulesResetTest, TheRunResetReadsTheActiveMissionAndChallenge) {
    // Fields are separated by semicolons. The third to sixth become the item index 1, the item
    // total 20, the bonus index 4 and the bonus total 500.
    Modules::dataMissionsUse = "12;3;1;20;4;500";
    Modules::runItemMissions = 7;
    // The word RUN is split into single letters to collect. The last field is a range with an
    // excluded upper end, so 5,6 can only yield 5 and the random draw is predictable.
    Modules::dataChallengeUse = "7;2;RUN;2;5,6";
    // One letter is already collected, so the reset has something to clear.
    Modules::listTextColect = {"R"};
    Modules::ResetGame();
    EXPECT_EQ(Modules::indexItemMissions, 1);
    EXPECT_EQ(Modules::totalItemMissions, 20);
    EXPECT_EQ(Modules::indexBonusMissions, 4);
    EXPECT_EQ(Modules::totalBonusMissions, 500);
    EXPECT_EQ(Modules::runItemMissions, 0);
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_TRUE(Modules::listTextColect.empty());
    EXPECT_EQ(Modules::indexBonusChallenge, 2);
    EXPECT_EQ(Modules::totalBonusChallenge, 5); // drawn from [5, 6)

    // Without active records the bookkeeping stays as it is.
    Modules::dataMissionsUse.clear();
    Modules::dataChallengeUse.clear();
    Modules::runItemMissions = 4;
    Modules::ResetGame();
    EXPECT_EQ(Modules::runItemMissions, 4);
    // The three letters are left from the first reset: an empty challenge record does not clear
    // the earlier word.
    EXPECT_EQ(Modules::listTextRequire.size(), 3u);
}
