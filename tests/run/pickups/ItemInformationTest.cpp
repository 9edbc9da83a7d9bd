/*
 * Checks a pick-up from arming to recycling: CallStart decides whether it goes live, and the
 * physics steps after that spin it, reveal its parts or hide it. Much of the input sits in the
 * static fields of Modules, so a test sets status and flight flags, arms an item, runs steps and
 * reads the result. Coins and sky items arm in two stages: they go live with their parts hidden,
 * and checkShowItems stays true until a later step reveals them. Challenge and mission tokens also
 * swap in a copied model while arming.
 */
#include "PickupsFixture.h"
#include "run/contacts/BarrierController.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

struct ArmingCase {
    const char* name;
    StatusGame status;
    float z;
    bool shows;
    bool heightItem = false;
    bool useBonus = false, useRocket = false, useCable = false, useJumper = false;
    const char* guide = "NO";
};

} // namespace

TEST_F(PickupsTest, ArmingFollowsTheStatusTheFlightAndTheGuide) {
    // Both distances lie one unit off rangeTakeOff, so the rows show which side of the limit a
    // scene accepts but leave the exact limit untested.
    const float near = Modules::rangeTakeOff - 1.0f;
    const float far = Modules::rangeTakeOff + 1.0f;
    const ArmingCase cases[] = {
        {.name = "play near", .status = StatusGame::play, .z = 5.0f, .shows = true},
        {.name = "menu near", .status = StatusGame::menu, .z = near, .shows = false},
        {.name = "menu far", .status = StatusGame::menu, .z = far, .shows = true},
        {.name = "start near", .status = StatusGame::start, .z = near, .shows = false},
        {.name = "start far", .status = StatusGame::start, .z = far, .shows = true},
        {.name = "balloon near", .status = StatusGame::flyScene, .z = near, .shows = false},
        {.name = "balloon far", .status = StatusGame::flyScene, .z = far, .shows = true},
        {.name = "bonus road near", .status = StatusGame::bonusEffect, .z = 5.0f, .shows = true, .useBonus = true},
        {.name = "bonus scene, off the road, near", .status = StatusGame::bonusEffect, .z = near, .shows = false},
        {.name = "bonus scene, off the road, far", .status = StatusGame::bonusEffect, .z = far, .shows = true},
        {.name = "over", .status = StatusGame::over, .z = far, .shows = false},
        {.name = "stop", .status = StatusGame::stop, .z = far, .shows = false},
        {.name = "pause", .status = StatusGame::pause, .z = far, .shows = false},
        {.name = "jetpack", .status = StatusGame::play, .z = 5.0f, .shows = false, .useRocket = true},
        {.name = "hoverbike", .status = StatusGame::play, .z = 5.0f, .shows = false, .useCable = true},
        {.name = "jetpack, sky item",
         .status = StatusGame::play,
         .z = 5.0f,
         .shows = true,
         .heightItem = true,
         .useRocket = true},
        {.name = "trampoline", .status = StatusGame::play, .z = 5.0f, .shows = true, .useJumper = true},
        {.name = "guide", .status = StatusGame::play, .z = 5.0f, .shows = false, .guide = "YES"},
    };
    // Each row writes the status, the flags and the guide before CallStart runs, so nothing
    // carries over from the row before. A flag added to ArmingCase has to be copied here as well,
    // or its rows will run with a stale value.
    for (const ArmingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = c.status;
        Modules::useBonus = c.useBonus;
        Modules::useRocket = c.useRocket;
        Modules::useCable = c.useCable;
        Modules::useJumper = c.useJumper;
        Modules::gameGuide = c.guide;
        ItemInformation& item = Item(TypeItems::key, {0.0f, 1.0f, c.z});
        item.heightItem = c.heightItem;
        item.CallStart();
        // Visibility and startNow must agree. With useRocket on, the plain item at z = 5 ends
        // hidden and not live, while the same item with heightItem set ends shown and live.
        EXPECT_EQ(item.gameObject().activeSelf(), c.shows);
        EXPECT_EQ(item.startNow(), c.shows);
    }
}

TEST_F(PickupsTest, CoinsAndSkyItemsHideTheirPartsWhenArmedOtherKindsShowThem) {
    ItemInformation& coin = Armed(TypeItems::coin, {0.0f, 1.0f, 80.0f}, 2);
    EXPECT_TRUE(Live(coin));
    EXPECT_TRUE(coin.checkShowItems());
    for (const engine::GameObject* part : coin.gameObject().children())
        EXPECT_FALSE(part->activeSelf());

    // A flight is already on when the sky item arms, yet its parts stay hidden: arming only marks
    // them as waiting, and the reveal is left to a physics step.
    Modules::useJumper = true;
    ItemInformation& sky = Item(TypeItems::magnet, {0.0f, 27.0f, 80.0f});
    sky.heightItem = true;
    sky.CallStart();
    EXPECT_TRUE(sky.checkShowItems());
    EXPECT_FALSE(PartsShown(sky));

    ItemInformation& key = Armed(TypeItems::key, {0.0f, 1.0f, 80.0f});
    EXPECT_FALSE(key.checkShowItems());
    EXPECT_TRUE(PartsShown(key));
}

TEST_F(PickupsTest, WithPercentShowZeroAGroupOfThreeCoinsShowsInstead) {
    engine::GameObject& group = world().CreateObject("CoinRow");
    std::vector<ItemInformation*> coins;
    for (int i = 0; i < 3; ++i) {
        coins.push_back(
            &Item(TypeItems::coin, {0.0f, 1.0f, 20.0f + 5.0f * static_cast<float>(i)}, 1, &group));
        // Coins and group both start hidden, so a coin found live at the end must have been
        // switched on and armed through the item's CallStart.
        coins.back()->gameObject().SetActive(false);
    }
    group.SetActive(false);
    ItemInformation& item = Item(TypeItems::hoverboard, {0.0f, 1.0f, 20.0f});
    // A percentage of zero takes chance out of the test: the item cannot win its own place and
    // must hand over to objectOther.
    item.percentShow = 0;
    item.objectOther = &group;

    item.CallStart();

    EXPECT_FALSE(item.gameObject().activeSelf());
    EXPECT_FALSE(item.startNow());
    EXPECT_TRUE(group.activeSelf());
    for (const ItemInformation* coin : coins) {
        EXPECT_TRUE(Live(*coin));
        EXPECT_TRUE(coin->checkShowItems());
    }
}

TEST_F(PickupsTest, TheAlternativeMayBeABarrierOrAPickUpAndALoopOfAlternativesEnds) {
    engine::GameObject& barrierObject = world().CreateObject("Barrier");
    auto& barrier = barrierObject.AddComponent<BarrierController>();
    barrierObject.SetActive(false);
    ItemInformation& withBarrier = Item(TypeItems::key, {0.0f, 1.0f, 20.0f});
    withBarrier.percentShow = 0;
    withBarrier.objectOther = &barrierObject;
    withBarrier.CallStart();
    EXPECT_TRUE(barrierObject.activeSelf());
    EXPECT_TRUE(barrier.startNow);
    EXPECT_FALSE(withBarrier.gameObject().activeSelf());

    ItemInformation& key = Item(TypeItems::key, {0.0f, 1.0f, 30.0f});
    ItemInformation& withKey = Item(TypeItems::coin, {0.0f, 1.0f, 30.0f});
    withKey.percentShow = 0;
    withKey.objectOther = &key.gameObject();
    withKey.CallStart();
    EXPECT_TRUE(Live(key));
    EXPECT_FALSE(withKey.gameObject().activeSelf());

    // Two pick-ups that never show, each the other's alternative: arming ends with both hidden.
    ItemInformation& a = Item(TypeItems::key, {0.0f, 1.0f, 40.0f});
    ItemInformation& b = Item(TypeItems::key, {0.0f, 1.0f, 40.0f});
    a.percentShow = b.percentShow = 0;
    a.objectOther = &b.gameObject();
    b.objectOther = &a.gameObject();
    // Arming a fails its chance and turns to b, which fails too and points back to a. Followed
    // without a stop, this would recurse until the stack ran out, so the call returning at all is
    // part of the test.
    a.CallStart();
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
}

// --- tokens ----------------------------------------------------------------------------------------------

class TokenTest : public PickupsTest {
protected:
    // Builds a hidden template with one child. Its position is away from zero, so a token's copy
    // found at local zero shows that the copy was placed and did not just keep the template's
    // position.
    engine::GameObject& Model(const std::string& name) {
        engine::GameObject& model = world().CreateObject(name);
        world().CreateObject("Mesh", &model);
        model.transform().setPosition({7.0f, 7.0f, 7.0f});
        model.SetActive(false); // templates wait hidden
        return model;
    }
};

TEST_F(TokenTest, AChallengeTokenCarriesTheNextMissingLetterAndItsModel) {
    for (const char* letter : {"R", "U", "N"})
        Modules::listChallenge.emplace_back(letter, &Model(std::string("Model") + letter));
    Modules::dataChallengeUse = "c1;c2;RUN;1;5,6";
    Modules::ResetChallenge();
    // Set after ResetChallenge so that the reset cannot disturb it. With R and U collected out of
    // RUN, the next letter is the one at index 2, N.
    Modules::listTextColect = {"R", "U"};

    ItemInformation& token = Item(TypeItems::challenge, {0.0f, 1.0f, 20.0f});
    engine::GameObject& oldMesh = world().CreateObject("OldMesh", &token.gameObject());
    token.meshShow = &oldMesh;
    token.CallStart();

    EXPECT_TRUE(Live(token));
    EXPECT_EQ(token.valueText, "N");
    EXPECT_EQ(token.indexText, 2);
    engine::GameObject* mesh = token.meshShow.get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "ModelN(Clone)");
    EXPECT_EQ(mesh->parentObject(), &token.gameObject());
    EXPECT_EQ(mesh->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(mesh->activeSelf());
    // The old model is hidden at once but destroyed only by the step that follows, so oldMesh may
    // be read here and not after Step.
    EXPECT_FALSE(oldMesh.activeSelf());
    Step();
    EXPECT_EQ(token.gameObject().childCount(), 2u); // its part and the new model: the old one is gone
}

TEST_F(TokenTest, AChallengeTokenHidesWithoutAChallengeOrATemplateForItsLetter) {
    ItemInformation& noChallenge = Item(TypeItems::challenge, {0.0f, 1.0f, 20.0f});
    noChallenge.CallStart();
    EXPECT_FALSE(noChallenge.gameObject().activeSelf());

    Modules::listChallenge.emplace_back("R", &Model("ModelR"));
    Modules::dataChallengeUse = "c1;c2;RUN;1;5,6";
    Modules::ResetChallenge();
    // R is the only letter with a template, and it is already collected. The next letter is U,
    // which finds no model, so the token has to hide rather than go live empty.
    Modules::listTextColect = {"R"};
    ItemInformation& noTemplate = Item(TypeItems::challenge, {0.0f, 1.0f, 20.0f});
    noTemplate.CallStart();
    EXPECT_FALSE(noTemplate.gameObject().activeSelf());
    EXPECT_FALSE(noTemplate.startNow());
    EXPECT_FALSE(noTemplate.meshShow);

    // The whole word is collected: no letter is left to carry.
    Modules::listTextColect = {"R", "U", "N"};
    ItemInformation& wordDone = Item(TypeItems::challenge, {0.0f, 1.0f, 20.0f});
    wordDone.CallStart();
    EXPECT_FALSE(wordDone.gameObject().activeSelf());
}

TEST_F(TokenTest, AMissionTokenTakesACopyOfTheActiveMissionsModel) {
    ItemInformation& noMission = Item(TypeItems::missions, {0.0f, 1.0f, 20.0f});
    noMission.CallStart();
    EXPECT_FALSE(noMission.gameObject().activeSelf());

    Modules::listMissions.emplace_back(engine::Sprite{}, &Model("Bottle"));
    Modules::listMissions.emplace_back(engine::Sprite{}, &Model("Crown"));
    Modules::dataMissionsUse = "m1;m2;1;3;1;2";
    Modules::ResetMissions();
    ItemInformation& token = Item(TypeItems::missions, {0.0f, 1.0f, 20.0f});
    token.CallStart();
    ASSERT_TRUE(token.meshShow);
    engine::GameObject& first = *token.meshShow;
    EXPECT_EQ(first.name(), "Crown(Clone)");
    EXPECT_EQ(first.parentObject(), &token.gameObject());
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Live(token));

    // Armed again with its piece: a fresh copy, the old one destroyed.
    const engine::Handle<engine::GameObject> old = &first;
    token.CallStart();
    Step();
    EXPECT_FALSE(old);
    ASSERT_TRUE(token.meshShow);
    EXPECT_EQ(token.meshShow->name(), "Crown(Clone)");

    // A mission kind the scene has no model for leaves the token hidden.
    Modules::indexItemMissions = 5;
    token.CallStart();
    EXPECT_FALSE(token.gameObject().activeSelf());
}

// --- each physics step -----------------------------------------------------------------------------------

TEST_F(PickupsTest, TheModelSpinsByThePhysicsStepAndResetItemTurnsItBack) {
    ItemInformation& item = Armed(TypeItems::key, {0.0f, 1.0f, 20.0f});
    item.meshShow = item.gameObject().child(0);
    const auto stepsBefore = world().clock().fixedStepCount();
    tw.Seconds(0.2);
    // Counts the steps that really ran rather than assuming ten in 0.2 s. At 0.02 s a step, ten
    // steps with a speedRotate of 100 would turn the model 100 * 0.02 * 10 = 20 degrees.
    const auto steps = static_cast<float>(world().clock().fixedStepCount() - stepsBefore);
    const glm::quat spin = item.meshShow->transform().localRotation();
    const float degrees = glm::degrees(glm::angle(spin));
    EXPECT_NEAR(degrees, item.speedRotate * 0.02f * steps, 1e-3f);
    // The axis has to be vertical, but its sign is left open, so a turn either way passes.
    EXPECT_NEAR(std::abs(glm::axis(spin).y), 1.0f, 1e-4f);

    item.ResetItem();
    EXPECT_FALSE(item.startNow());
    EXPECT_NEAR(glm::angle(item.meshShow->transform().localRotation()), 0.0f, 1e-6f);
    tw.Seconds(0.1); // no longer live: no spin
    EXPECT_NEAR(glm::angle(item.meshShow->transform().localRotation()), 0.0f, 1e-6f);
}

TEST_F(PickupsTest, APickUpLeftBehindDuringPlayIsHidden) {
    ItemInformation& item = Armed(TypeItems::key, {0.0f, 1.0f, 5.0f});
    // Half a unit short of the limit the item stays; exactly at -rangeHireBack it is hidden, so
    // the limit itself counts as left behind.
    item.transform().setPosition({0.0f, 1.0f, -Modules::rangeHireBack + 0.5f});
    Step();
    EXPECT_TRUE(item.gameObject().activeSelf());
    item.transform().setPosition({0.0f, 1.0f, -Modules::rangeHireBack});
    Step();
    EXPECT_FALSE(item.gameObject().activeSelf());

    // Outside play nothing is recycled.
    ItemInformation& menuItem = Armed(TypeItems::key, {0.0f, 1.0f, 5.0f});
    Modules::statusGame = StatusGame::menu;
    menuItem.transform().setPosition({0.0f, 1.0f, -50.0f});
    Step();
    EXPECT_TRUE(menuItem.gameObject().activeSelf());
}

TEST_F(PickupsTest, ACoinShowsItsPartsOnceWithinRangeAndAheadOfTheHero) {
    HighItemsController& effects = Effects();
    ItemInformation& coin = Armed(TypeItems::coin, {0.0f, 1.0f, 80.0f}, 2);
    // One unit beyond rangeShowCoin the coin keeps waiting; at exactly rangeShowCoin it is
    // revealed, so the limit is inclusive.
    coin.transform().setPosition({0.0f, 1.0f, Modules::rangeShowCoin + 1.0f});
    Step();
    EXPECT_FALSE(PartsShown(coin));
    EXPECT_TRUE(coin.checkShowItems());

    coin.transform().setPosition({0.0f, 1.0f, Modules::rangeShowCoin});
    Step();
    EXPECT_TRUE(PartsShown(coin));
    EXPECT_FALSE(coin.checkShowItems());
    // The reveal sparkle plays on the coin.
    EXPECT_EQ(effects.listParCoins[0]->parentObject(), &coin.gameObject());
    EXPECT_TRUE(effects.listParCoins[0]->GetComponent<engine::ParticleSystem>()->isPlaying());

    // Behind or level with the hero (z = 0, no hero in this world) a coin never shows.
    ItemInformation& level = Armed(TypeItems::coin, {0.0f, 1.0f, 0.0f});
    Step();
    EXPECT_FALSE(PartsShown(level));

    // At the lowest effects level the coin shows without a sparkle.
    Modules::reducedEffect = 2;
    ItemInformation& plain = Armed(TypeItems::coin, {0.0f, 1.0f, 10.0f});
    Step();
    EXPECT_TRUE(PartsShown(plain));
    EXPECT_NE(effects.listParCoins[1]->parentObject(), &plain.gameObject());
}

TEST_F(PickupsTest, ASkyItemShowsOnlyDuringAFlightAndTrackCoinsNotHighUp) {
    ItemInformation& sky = Item(TypeItems::coin, {0.0f, 27.0f, 10.0f});
    sky.heightItem = true;
    sky.CallStart();
    Step();
    // At z = 10 the coin is near enough and ahead, so the missing flight is what holds it back.
    // Setting useJumper between the two steps is enough to reveal it.
    EXPECT_FALSE(PartsShown(sky));
    Modules::useJumper = true;
    Step();
    EXPECT_TRUE(PartsShown(sky));

    // A coin armed on the ground before the jetpack started waits until it is down again.
    Modules::useJumper = false;
    ItemInformation& coin = Armed(TypeItems::coin, {0.0f, 1.0f, 10.0f});
    // The order matters: with useRocket already on, a track item would refuse to arm at all, as
    // the jetpack row of the arming table shows. Armed first, the coin stays live and only its
    // reveal waits.
    Modules::useRocket = true;
    Step();
    EXPECT_FALSE(PartsShown(coin));
    Modules::useRocket = false;
    Step();
    EXPECT_TRUE(PartsShown(coin));
}
