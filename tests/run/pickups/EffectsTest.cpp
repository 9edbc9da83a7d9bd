/*
 * Checks how HighItemsController hands out its effect objects and clears its sky lists, and how
 * Modules shows the plus label. The effect pools never grow: a request takes the first idle object
 * and is dropped when all are busy. The tests therefore choose the pool size through Effects and
 * make enough requests to use it up. The label works the other way, as a fresh copy of a template
 * that is destroyed after its time.
 */
#include "PickupsFixture.h"

TEST_F(PickupsTest, TheBurstPoolsTakeTheFirstIdleObjectInListOrder) {
    HighItemsController& effects = Effects(3);
    const glm::vec3 first{1.0f, 2.0f, 3.0f};
    const glm::vec3 second{-5.0f, 1.0f, 8.0f};

    effects.PlayEffectEatCoins(first);
    effects.PlayEffectEatCoins(second);
    EXPECT_TRUE(Playing(effects.listParEatCoins[0]));
    EXPECT_TRUE(Playing(effects.listParEatCoins[1]));
    EXPECT_FALSE(Playing(effects.listParEatCoins[2]));
    EXPECT_EQ(effects.listParEatCoins[0]->transform().position(), first);
    EXPECT_EQ(effects.listParEatCoins[1]->transform().position(), second);
    for (const auto& item : effects.listParEatItems)
        EXPECT_FALSE(Playing(item));

    // A burst that went out of sight is free again; a missing one is passed over.
    effects.listParEatCoins[0]->SetActive(false);
    // The empty handle moves the others up by one, so the burst just hidden at index 0 is now at
    // index 1, and that one must be taken.
    effects.listParEatCoins.insert(effects.listParEatCoins.begin(), engine::Handle<engine::GameObject>());
    effects.PlayEffectEatCoins(second);
    EXPECT_TRUE(effects.listParEatCoins[1]->activeSelf());
    EXPECT_EQ(effects.listParEatCoins[1]->transform().position(), second);

    // All busy: nothing moves.
    effects.PlayEffectEatItems(first);
    // The pool holds three, so the calls with first use it up and the call with second finds
    // nothing to move.
    effects.PlayEffectEatItems(first);
    effects.PlayEffectEatItems(first);
    effects.PlayEffectEatItems(second);
    for (const auto& item : effects.listParEatItems)
        EXPECT_EQ(item->transform().position(), first);
}

TEST_F(PickupsTest, TheRevealSparkleIsAttachedUnderItsCoin) {
    HighItemsController& effects = Effects(2);
    engine::GameObject& coinA = world().CreateObject("CoinA");
    coinA.transform().setPosition({5.0f, 1.0f, 30.0f});
    engine::GameObject& coinB = world().CreateObject("CoinB");

    effects.PlayEffectCoin(coinA);
    effects.PlayEffectCoin(coinB);
    // Two sparkles serve coinA and coinB, so this third request is dropped and coinB keeps a
    // single child.
    effects.PlayEffectCoin(coinB); // both busy

    engine::GameObject& sparkleA = *effects.listParCoins[0];
    EXPECT_EQ(sparkleA.parentObject(), &coinA);
    EXPECT_EQ(sparkleA.transform().position(), coinA.transform().position());
    EXPECT_EQ(effects.listParCoins[1]->parentObject(), &coinB);
    EXPECT_EQ(coinB.childCount(), 1u);

    // Its coin was taken (hidden): the sparkle serves the next coin.
    coinA.SetActive(false);
    // Hiding coinA also takes the sparkle below it out of the active hierarchy, which is what
    // frees it while the other one is still in use.
    effects.PlayEffectCoin(coinB);
    EXPECT_EQ(sparkleA.parentObject(), &coinB);
    EXPECT_TRUE(sparkleA.activeInHierarchy());
}

TEST_F(PickupsTest, TheRunResetHidesEverySkyCoinAndSkyItem) {
    HighItemsController& effects = Effects(1);
    for (int i = 0; i < 2; ++i) {
        effects.listCoins.emplace_back(&world().CreateObject("SkyCoin"));
        effects.listItems.emplace_back(&world().CreateObject("SkyItem"));
    }
    Modules::ResetGame(); // sends "ResetAllItems" to the pool
    for (const auto* list : {&effects.listCoins, &effects.listItems})
        for (const auto& object : *list)
            EXPECT_FALSE(object->activeSelf());
}

TEST_F(PickupsTest, ThePlusLabelIsACopyInsideItsParentThatGoesAfterItsTime) {
    engine::GameObject& panel = world().CreateObject("PanelEffectAddPoint");
    LabelObject("TextXPoint", &panel).text = "+0";
    panel.SetActive(false);
    engine::GameObject& parent = world().CreateObject("Container");
    parent.transform().setPosition({100.0f, 0.0f, 0.0f});

    Modules::ShowPanelEffectAddPoint(5, glm::vec3(0.0f), &parent, 0.3f); // no template yet: nothing
    EXPECT_EQ(parent.childCount(), 0u);

    Modules::panelEffectAddPoint = &panel;
    Modules::ShowPanelEffectAddPoint(5, {1.0f, 2.0f, 0.0f}, &parent, 0.3f);
    ASSERT_EQ(parent.childCount(), 1u);
    engine::GameObject& plus = *parent.child(0);
    EXPECT_TRUE(plus.activeSelf());
    // The point is read inside the parent: with the parent at x 100, the label stands at x 101 in
    // the world.
    EXPECT_EQ(plus.transform().localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(PlusText(plus), "+5");
    // Only the copy gets the new text, so the template can serve the next label.
    EXPECT_EQ(PlusText(panel), "+0");

    // The label lives 0.3 s, and the two checks fall on either side of that, at 0.25 s and 0.35 s.
    tw.Seconds(0.25);
    EXPECT_EQ(parent.childCount(), 1u);
    tw.Seconds(0.1);
    EXPECT_EQ(parent.childCount(), 0u);
    EXPECT_TRUE(Modules::panelEffectAddPoint);
}
