// The sky coins and sky power-ups of the pool of other run objects.
#include "scenes/tokens/SkyItems.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/ItemInformation.h"
#include "platform/render/MeshRenderer.h"
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Fills one pool of sky pick-ups afresh for each test, so a test may switch its objects on without
// affecting the next.
class SkyItems : public ::testing::Test {
protected:
    SkyItems() : sky(tw.world().CreateObject("PoolOthers").AddComponent<HighItemsController>()) {
        tolvane::FillSkyItems(tw.world(), sky);
    }
    // The run state in Modules is static and outlives the fixture, so values a test sets there are
    // put back here.
    ~SkyItems() override { Modules::RestoreInitialValues(); }

    // A hidden sky pick-up of the given kind with a trigger and a drawn, spinning model.
    static void ExpectSkyPickUp(const engine::GameObject& object, TypeItems kind) {
        // Adds the object's name to a failure, since many objects pass through here. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        SCOPED_TRACE(object.name());
        EXPECT_FALSE(object.activeSelf());
        const auto* item = object.GetComponent<ItemInformation>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->typeItem, kind);
        EXPECT_TRUE(item->heightItem);
        const auto* box = object.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        ASSERT_NE(item->meshShow.get(), nullptr);
        EXPECT_EQ(item->meshShow->parentObject(), &object);
        EXPECT_FALSE(item->meshShow->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    }

    // Must stay declared before sky: members are initialised in this order, and sky is created in
    // tw's world.
    TestWorld tw;
    HighItemsController& sky;
};

TEST_F(SkyItems, ThePoolHoldsSkyCoinsAndTwoOfEverySkyPowerUp) {
    ASSERT_EQ(sky.listCoins.size(), static_cast<std::size_t>(tolvane::kSkyCoinCount));
    for (const auto& coin : sky.listCoins) {
        ExpectSkyPickUp(*coin, TypeItems::coin);
        EXPECT_EQ(coin->parentObject(), &sky.gameObject());
    }
    std::map<TypeItems, int> kinds;
    for (const auto& object : sky.listItems) {
        const TypeItems kind = object->GetComponent<ItemInformation>()->typeItem;
        ExpectSkyPickUp(*object, kind);
        ++kinds[kind];
    }
    // Comparing whole maps catches a missing kind, an extra kind and a wrong count alike: a third
    // magnet would give {magnet, 3} and fail.
    const std::map<TypeItems, int> expected{{TypeItems::sneaker, 2}, {TypeItems::magnet, 2},
                                            {TypeItems::jetpack, 2}, {TypeItems::trampoline, 2},
                                            {TypeItems::xpoint, 2},  {TypeItems::hoverbike, 2}};
    EXPECT_EQ(kinds, expected);
}

TEST_F(SkyItems, AJetpackFlightLaysTheFirstCoinAndItShowsAsTheHeroNears) {
    // The flight is staged by setting the flags directly, before the first frame, so that the
    // controller already finds a run in play with the jetpack on when it updates.
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    Modules::useRocket = true; // only sky items show this high
    tw.Frames(3);
    const engine::GameObject& first = *sky.listCoins[0];
    ASSERT_TRUE(first.activeSelf());
    EXPECT_TRUE(first.GetComponent<ItemInformation>()->startNow());
    EXPECT_TRUE(first.child(0)->activeSelf()); // within reach at the far end of the flight
}

} // namespace
