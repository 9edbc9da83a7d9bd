/*
 * Covers the general helpers of Modules: number parsing, time to step conversion, searching and
 * layering object trees, building server addresses, restoring the static fields and storing a
 * date. Pure functions are tested with plain TEST, while tests that need a world, a store or a
 * device clock run on the HubTest fixture. The fields are static and outlive a single test, so
 * RestoreInitialValues gets two tests: one with literal values and one that walks the whole field
 * list.
 */
#include "HubFieldValues.h"
#include "HubFixture.h"
#include "platform/object/Layers.h"

using ModulesTest = HubTest;

TEST(IntParseFast, ReadsDecimalDigits) {
    // Empty text reads as 0, and leading zeros do not switch to octal: "0100" is 100, not 64. The
    // last case is the largest 32-bit int, so it shows that the sum does not overflow on the way
    // there.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"0", 0}, {"7", 7}, {"007", 7}, {"0100", 100}, {"12345", 12345}, {"2147483647", 2147483647}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Modules::IntParseFast(text), value) << text;
}

// The trap is rounding up an inexact quotient. The float nearest to 0.02 lies slightly below it,
// so 1 divided by it in double precision is a little over 50, and rounding that up would give 51.
TEST(SecondsToTimePerFrame, CountsWholeFixedStepsRoundingUp) {
    // 0.02 s steps: a whole number of seconds is an exact number of steps, never one more.
    for (const auto& [seconds, steps] : {std::pair{0, 0}, {1, 50}, {3, 150}, {5, 250}, {10, 500}, {60, 3000}})
        EXPECT_EQ(Modules::SecondsToTimePerFrame(seconds), steps) << seconds;
}

// The search finishes the whole Body subtree before it looks at the root's next child. It
// therefore returns the hand two levels further down, where a level-by-level search would return
// the direct child.
TEST_F(ModulesTest, DescendantSearchIsDepthFirstAndPrefersEarlierSubtrees) {
    engine::GameObject& root = world.CreateObject("Hero");
    engine::GameObject& body = world.CreateObject("Body", &root);
    engine::GameObject& spine = world.CreateObject("Spine", &body);
    engine::GameObject& deepHand = world.CreateObject("Hand", &spine);
    world.CreateObject("Hand", &root); // a later direct child of the same name
    engine::GameObject& foot = world.CreateObject("Foot", &body);

    EXPECT_EQ(Modules::FindChildByName(root, "Hand"), &deepHand);
    EXPECT_EQ(Modules::FindChildByName(root, "Foot"), &foot);
    EXPECT_EQ(Modules::FindChildByName(root, "Hero"), nullptr); // the parent itself is not searched
    EXPECT_EQ(Modules::FindChildByName(root, "Tail"), nullptr);
}

TEST_F(ModulesTest, SetLayerMovesTheObjectAndOptionallyItsWholeTree) {
    engine::GameObject& root = world.CreateObject("Board");
    engine::GameObject& child = world.CreateObject("Deck", &root);
    engine::GameObject& grandchild = world.CreateObject("Wheel", &child);
    const int night = engine::Layers::NameToLayer("KRV-Night");
    const int hero = engine::Layers::NameToLayer("KRV-Hero");

    Modules::SetLayer(root, "KRV-Night", false);
    EXPECT_EQ(root.layer(), night);
    // Without the recursive flag the child keeps layer 0, the one it was created with.
    EXPECT_EQ(child.layer(), 0);

    Modules::SetLayer(root, "KRV-Hero", true);
    EXPECT_EQ(root.layer(), hero);
    EXPECT_EQ(child.layer(), hero);
    EXPECT_EQ(grandchild.layer(), hero);
}

TEST_F(ModulesTest, ServerAddressesJoinTheBaseAndTheScriptPath) {
    EXPECT_EQ(Modules::linkPost, ""); // no built-in address

    // The three spellings differ only in their trailing slashes and must lead to the same
    // addresses, with a single slash before the script name.
    for (const char* base : {"http://scores.test:8080", "http://scores.test:8080/", "http://scores.test:8080//"}) {
        // The second base serves the icon and the change link; the score, mission and challenge
        // scripts use the first.
        Modules::SetServerBase(base, "https://assets.test/");
        EXPECT_EQ(Modules::linkPost, "http://scores.test:8080/PostScoreTL.php") << base;
        EXPECT_EQ(Modules::linkGet, "http://scores.test:8080/GetScoreTL.php");
        EXPECT_EQ(Modules::linkGetCountry, "http://scores.test:8080/GetScoreCountryTL.php");
        EXPECT_EQ(Modules::linkGetDataMultiplayer, "http://scores.test:8080/GetDataMultiplayerTL.php");
        EXPECT_EQ(Modules::linkGetMissions, "http://scores.test:8080/GetMissions.php");
        EXPECT_EQ(Modules::linkGetChallenge, "http://scores.test:8080/GetChallenge.php");
        EXPECT_EQ(Modules::linkIconGame, "https://assets.test/Others/Icons/IconMarrowind.png");
        EXPECT_EQ(Modules::linkChange, "https://assets.test/Others/ChangeLink.php");
    }
    // The store link is just a query suffix, so it becomes an address only when appended to
    // linkChange.
    EXPECT_EQ(Modules::linkChange + std::string(Modules::linkStoreGame), "https://assets.test/Others/ChangeLink.php?index=0");

    // An empty base gives empty links, not a bare path such as "/GetMissions.php".
    Modules::SetServerBase("", "");
    EXPECT_EQ(Modules::linkGetMissions, "");
    EXPECT_EQ(Modules::linkIconGame, "");
}

TEST_F(ModulesTest, RestoreInitialValuesUndoesWhatATestChanged) {
    engine::GameObject& panel = world.CreateObject("Panel");
    // The fields changed here cover different kinds: numbers, an enum, a list, texts, a flag, an
    // object reference and the derived server links.
    Modules::totalKey = 0;
    Modules::speedGame = 1.4f;
    Modules::statusGame = StatusGame::over;
    Modules::listHeroUnlock = {"001", "002"};
    Modules::nextPageOpenBox = "ShowHighScore";
    Modules::fbName = "Mai";
    Modules::autoGetMissions = false;
    Modules::panelBonus = &panel;
    Modules::SetServerBase("http://scores.test", "http://assets.test");
    // This key belongs to SaveLoadData, yet RestoreInitialValues must put it back as well;
    // otherwise a key set in one test would affect the saved values of the next.
    SaveLoadData::khoaBiMat = "other";

    Modules::RestoreInitialValues();
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::nextPageOpenBox, "ShowAchievement");
    EXPECT_EQ(Modules::fbName, "Null");
    EXPECT_TRUE(Modules::autoGetMissions);
    EXPECT_FALSE(Modules::panelBonus);
    EXPECT_EQ(Modules::linkPost, "");
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::khoaDuPhong);
}

// Every field of every list, whatever its type, is changed and then put back by RestoreInitialValues.
TEST_F(ModulesTest, RestoreInitialValuesPutsBackEveryListedField) {
    // Extends the literal checks above to the complete list, so a field added to MODULES_FIELDS is
    // tested without editing this test.
    HubFieldValues values(world);
// The assertion proves that each field really left its initial value, without which the comparison
// after the restore would be empty.
#define SET_OTHER(type, name, ...)                                                                           \
    Modules::name = values.Other(HUB_INITIAL_VALUE(type, __VA_ARGS__));                                      \
    ASSERT_FALSE(values.Same(Modules::name, HUB_INITIAL_VALUE(type, __VA_ARGS__))) << #name;
    MODULES_FIELDS(SET_OTHER)
#undef SET_OTHER

    Modules::RestoreInitialValues();
#define EXPECT_INITIAL(type, name, ...)                                                                      \
    EXPECT_TRUE(values.Same(Modules::name, HUB_INITIAL_VALUE(type, __VA_ARGS__))) << #name;
    MODULES_FIELDS(EXPECT_INITIAL)
#undef EXPECT_INITIAL
}

TEST_F(ModulesTest, SaveNewDateTimeStoresTheLocalMomentAsSixPlainIntegers) {
    // The six numbers all differ, so two parts stored under each other's key would be noticed.
    device.now = {2025, 12, 31, 23, 58, 7};
    Modules::SaveNewDateTime("GetKey");
    EXPECT_EQ(store.GetInt("GetKeyYear", 0), 2025);
    EXPECT_EQ(store.GetInt("GetKeyMonth", 0), 12);
    EXPECT_EQ(store.GetInt("GetKeyDay", 0), 31);
    EXPECT_EQ(store.GetInt("GetKeyHour", 0), 23);
    EXPECT_EQ(store.GetInt("GetKeyMinute", 0), 58);
    EXPECT_EQ(store.GetInt("GetKeySecond", 0), 7);
    // The date is written without the "mh" check copy that SaveLoadData::SaveData can add.
    EXPECT_FALSE(store.HasKey("GetKeyYearmh"));
    // All six integers are written before one single flush.
    EXPECT_EQ(store.flushCount(), 1);
}
