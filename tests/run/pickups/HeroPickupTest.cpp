/*
 * Checks what the hero does with each kind of item it touches. A test arms an item on the hero,
 * runs a step and then reads the result from the counters in Modules, the saved values, the effect
 * pools and the item itself. Most items are hidden once taken, while tunnel markers stay live, a
 * trampoline stays visible but idle, and a gate returns to its piece. Timed effects are read
 * shortly before and shortly after they are due.
 */
#include "core/SaveLoadData.h"
#include "PickupsFixture.h"
#include "run/camera/CameraController.h"
#include "run/contacts/ClearWay.h"

// Each pick-up here is touched through physics: placed on the hero's body, it is taken at the next step.

TEST_F(HeroPickupTest, ACoinCountsOnceItsPartsShowAndPlaysTheCoinBurst) {
    HighItemsController& effects = Effects();
    engine::Label& coins = LabelObject("TextCoinPlay");
    Modules::textCoinPlay = &coins;

    // Armed at the hero, level with it, its parts never show: it is not there to take.
    ItemInformation& unseen = Armed(TypeItems::coin, kAtHero);
    Step();
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_TRUE(Live(unseen));
    // Hidden, so that the later steps can count only the second coin.
    unseen.gameObject().SetActive(false);

    // The coin gets a step ahead of the hero so that its parts can show. Only then is it moved
    // onto the hero, which makes it count.
    ItemInformation& coin = Armed(TypeItems::coin, {0.0f, 1.0f, 3.0f});
    Step(); // shown ahead of the hero
    ASSERT_TRUE(PartsShown(coin));
    coin.transform().setPosition(kAtHero);
    Step();

    EXPECT_EQ(Modules::coinPlayer, 1);
    EXPECT_EQ(coins.text, "1");
    EXPECT_FALSE(coin.gameObject().activeSelf());
    // The coin is disarmed as well as hidden, so showing it again is not enough to make it count a
    // second time.
    EXPECT_FALSE(coin.startNow());
    EXPECT_TRUE(Playing(effects.listParEatCoins[0]));
    EXPECT_EQ(effects.listParEatCoins[0]->transform().position(), kAtHero);
    EXPECT_FALSE(Playing(effects.listParEatItems[0]));
}

TEST_F(HeroPickupTest, AKeyIsAddedAndWrittenAtOnce) {
    HighItemsController& effects = Effects();
    // The total is compared with its value before the touch, so the test does not depend on how
    // many keys there were at the start.
    const int keys = Modules::totalKey;
    ItemInformation& key = Armed(TypeItems::key, kAtHero);
    Step();
    EXPECT_EQ(Modules::totalKey, keys + 1);
    // The saved value is read straight after the step, so a key that was only counted in memory
    // would fail here.
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), std::to_string(keys + 1));
    EXPECT_FALSE(key.gameObject().activeSelf());
    EXPECT_TRUE(Playing(effects.listParEatItems[0]));
}

TEST_F(HeroPickupTest, StocksGrowByOneUpToTheirCeilings) {
    // The pointer to the total lets one loop set up and check three different stocks, each with
    // its own ceiling and save key.
    struct StockCase {
        TypeItems kind;
        int* total;
        int ceiling;
        const char* saveKey;
    };
    const StockCase cases[] = {
        {TypeItems::hoverboard, &Modules::totalSkis, Modules::maxHoverboard, "SaveSkis"},
        {TypeItems::headStart, &Modules::totalHeadStart, Modules::maxHeadstart, "SaveHeadStart"},
        {TypeItems::scoreBooster, &Modules::totalScoreBooster, Modules::maxScorebooster, "SaveScoreBooster"},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        *c.total = c.ceiling - 1;
        // The stock starts one below its ceiling, so this first pick-up fills it and the second
        // one finds it full.
        ItemInformation& below = Armed(c.kind, kAtHero);
        Step();
        EXPECT_EQ(*c.total, c.ceiling);
        EXPECT_EQ(SaveLoadData::LoadData(c.saveKey, true), std::to_string(c.ceiling));
        EXPECT_FALSE(below.gameObject().activeSelf());

        // At the ceiling the pick-up is used up without effect.
        ItemInformation& at = Armed(c.kind, kAtHero);
        Step();
        EXPECT_EQ(*c.total, c.ceiling);
        EXPECT_FALSE(at.gameObject().activeSelf());
    }
    EXPECT_EQ(Modules::xPointPlayer, 1); // a score booster from the track only goes to the stock
}

TEST_F(HeroPickupTest, TheScoreBoosterButtonRaisesTheMultiplierWithAPlusLabel) {
    engine::GameObject& container = world().CreateObject("ContainEffectAddPoint");
    Modules::containEffectAddPoint = &container;
    engine::GameObject& panel = world().CreateObject("PanelEffectAddPoint");
    LabelObject("TextXPoint", &panel);
    panel.SetActive(false);
    Modules::panelEffectAddPoint = &panel;
    engine::Label& multiplier = LabelObject("TextXPointPlay");
    multiplier.text = "x1";
    Modules::textXPointPlay = &multiplier;
    const int boosters = Modules::totalScoreBooster;

    // The last argument marks a use from the button. The multiplier goes up at once, and the stock
    // stays as it was, since this call does not change it.
    hero.RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);

    EXPECT_EQ(Modules::xPointPlayer, 2);
    EXPECT_EQ(Modules::totalScoreBooster, boosters);
    ASSERT_EQ(container.childCount(), 1u);
    engine::GameObject& plus = *container.child(0);
    EXPECT_TRUE(plus.activeSelf());
    EXPECT_EQ(plus.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(PlusText(plus), "+1");
    tw.Seconds(0.25);
    // The value is already 2, but the text changes only when the plus label goes, somewhere
    // between 0.25 s and 0.35 s.
    EXPECT_EQ(multiplier.text, "x1");
    EXPECT_EQ(container.childCount(), 1u);
    tw.Seconds(0.1);
    EXPECT_EQ(multiplier.text, "x2");
    EXPECT_EQ(container.childCount(), 0u);
}

TEST_F(HeroPickupTest, TunnelMarkersSwitchTheHoverbikeAndStayUncounted) {
    HighItemsController& effects = Effects();
    ItemInformation& entry = Armed(TypeItems::startTunner, kAtHero);
    Step();
    EXPECT_FALSE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Live(entry));
    EXPECT_FALSE(Playing(effects.listParEatItems[0]));

    // The entry marker is still live after its touch, so it is moved behind the hero. Otherwise
    // the next step could touch both markers, and the result would depend on their order.
    entry.transform().setPosition({0.0f, 1.0f, -5.0f});
    ItemInformation& exit = Armed(TypeItems::endTunner, kAtHero);
    Step();
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Live(exit));
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(HeroPickupTest, AGateHoldsTheCameraOnItsPointForTwoSecondsThenGoesBackToItsPiece) {
    CameraController& camera = tw.AddCamera();
    tw.Seconds(0.2); // the camera has taken over the follow
    // The hero must be the camera's target before the gate is touched, or the return to it at the
    // end would prove nothing.
    ASSERT_EQ(camera.objectFollow.get(), Modules::mainCharacter.get());
    engine::GameObject& piece = world().CreateObject("Piece");
    ItemInformation& gate = Item(TypeItems::nextGate, kAtHero, 0, &piece);
    engine::GameObject& point = world().CreateObject("CameraPoint", &gate.gameObject());
    // The camera point is set before CallStart, so the gate already has it when the hero touches
    // it.
    gate.pointFllow = &point;
    gate.CallStart();
    // The handle goes empty if the gate is destroyed, which lets the test tell a hidden gate from
    // a deleted one.
    const engine::Handle<ItemInformation> gateHandle = &gate;

    Step();
    EXPECT_EQ(camera.objectFollow.get(), &point);
    EXPECT_FLOAT_EQ(camera.timeFollow, HeroController::kGateCameraFollow);
    EXPECT_EQ(hero.itemCamera.get(), &gate.gameObject());
    // The gate stays where it is while its piece moves on.
    piece.transform().setPosition({0.0f, 0.0f, -20.0f});
    // As a child of the piece the gate would have moved 20 units back with it, so an unchanged
    // position means it was taken off the piece.
    EXPECT_EQ(gate.transform().position(), kAtHero);

    // The hold lasts two seconds. The checks come about 1.8 s and 2.1 s after the touch, one on
    // each side of its end.
    tw.Seconds(1.8);
    EXPECT_EQ(camera.objectFollow.get(), &point);
    tw.Seconds(0.3);
    EXPECT_EQ(camera.objectFollow.get(), Modules::mainCharacter.get());
    EXPECT_FALSE(hero.itemCamera);
    ASSERT_TRUE(gateHandle); // not destroyed: its piece keeps it for the next time it is laid
    EXPECT_EQ(gate.gameObject().parentObject(), &piece);
    // The gate gets back its old place within the piece, not its place in the world: the piece now
    // stands at z -20, and the gate has gone there with it.
    EXPECT_EQ(gate.transform().localPosition(), kAtHero);
    EXPECT_FALSE(gate.gameObject().activeSelf());
    EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(HeroPickupTest, AChallengeLetterIsHandedOnAndThePanelHidesTwoSecondsLater) {
    engine::GameObject& panel = world().CreateObject("PanelChallenge");
    Modules::panelChallenge = &panel;
    ItemInformation& token = Item(TypeItems::challenge, kAtHero);
    token.valueText = "U";
    token.indexText = 1;
    // Live as if armed; the arming of tokens is told in ItemInformationTest.
    Modules::dataChallengeUse = "c1;c2;RUN;1;5,6";
    Modules::ResetChallenge();
    // With R already collected, the U at index 1 is the next letter of RUN.
    Modules::listTextColect = {"R"};
    Modules::listChallenge.emplace_back("U", &world().CreateObject("ModelU"));
    token.CallStart();
    ASSERT_TRUE(Live(token));

    Step();
    EXPECT_EQ(hero.valueChallenge, "U");
    EXPECT_EQ(hero.indexChallenge, 1);
    EXPECT_FALSE(token.gameObject().activeSelf());
    // The panel is read at 1.9 s and 2.1 s, just before and just after it is due to hide.
    tw.Seconds(1.9);
    EXPECT_TRUE(panel.activeSelf());
    tw.Seconds(0.2);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(HeroPickupTest, PowerUpsAreTakenAndTheTrampolineStaysInPlaceUntilArmedAgain) {
    HighItemsController& effects = Effects(3);
    ItemInformation& magnet = Armed(TypeItems::magnet, kAtHero);
    Step();
    EXPECT_FALSE(magnet.gameObject().activeSelf());
    EXPECT_TRUE(Playing(effects.listParEatItems[0]));

    ItemInformation& trampoline = Armed(TypeItems::trampoline, kAtHero);
    Step();
    EXPECT_TRUE(trampoline.gameObject().activeSelf());
    // The trampoline stays visible, so this flag alone stops it from working again.
    EXPECT_FALSE(trampoline.startNow());
    // The magnet's burst still holds the first object, so the trampoline gets the second. The
    // third is left idle for the check at the end.
    EXPECT_TRUE(Playing(effects.listParEatItems[1]));

    // Touched again before it is armed again: nothing.
    trampoline.transform().setPosition({0.0f, 1.0f, 5.0f});
    // A step with the trampoline 5 units away ends the contact, so putting it back makes a new
    // touch and not the rest of the old one.
    Step();
    trampoline.transform().setPosition(kAtHero);
    Step();
    EXPECT_FALSE(Playing(effects.listParEatItems[2]));
}

TEST_F(HeroPickupTest, NothingIsTakenOutsidePlay) {
    // The key is armed while the game is still in play, so the status at the moment of the touch
    // is all that can keep it from being taken.
    ItemInformation& key = Armed(TypeItems::key, kAtHero);
    Modules::statusGame = StatusGame::over;
    const int keys = Modules::totalKey;
    Step();
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_TRUE(Live(key));
}

TEST_F(HeroPickupTest, ClearingTheWayTakesPickUpsButLeavesGatesAndTunnelMarkers) {
    std::vector<ItemInformation*> cleared, kept;
    for (TypeItems kind : {TypeItems::coin, TypeItems::key, TypeItems::magnet})
        cleared.push_back(&Armed(kind, {0.0f, 1.0f, 10.0f}));
    // These stand about 11 units from the centre, well inside the radius of 20, so they are spared
    // for their kind and not for their distance. The coin at z 40 is the one left out by distance.
    for (TypeItems kind : {TypeItems::nextGate, TypeItems::startTunner, TypeItems::endTunner})
        kept.push_back(&Armed(kind, {5.0f, 1.0f, 10.0f}));
    ItemInformation& far = Armed(TypeItems::coin, {0.0f, 1.0f, 40.0f});

    ClearWayAround(world(), glm::vec3(0.0f), 20.0f);

    // The plain pointers can still be used here because clearing hides and disarms the items but
    // does not destroy them.
    for (const ItemInformation* item : cleared) {
        EXPECT_FALSE(item->gameObject().activeSelf());
        EXPECT_FALSE(item->startNow());
    }
    for (const ItemInformation* item : kept)
        EXPECT_TRUE(Live(*item));
    EXPECT_TRUE(Live(far));
}
