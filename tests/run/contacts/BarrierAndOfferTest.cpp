/*
 * Tests two parts of a run on the scene that ContactsTest builds: obstacles that decide on
 * CallStart whether to show, then drive, sound a horn and hide, and the offer to continue after a
 * crash. The obstacle tests set the hub's state and the object's position first, because CallStart
 * decides from them. The offer tests set keys and coins, crash the hero, wait for the box to open
 * and then let it run out, dismiss it or accept it. Results are read from the shared hub and from
 * the calls that the probes recorded.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ContactsFixture.h"
#include "core/runend/MessageBuyKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/pickups/ItemInformation.h"

namespace {

// --- obstacle placement -----------------------------------------------------------------------------------

struct PlaceCase {
    const char* name;
    StatusGame status;
    // Middle of the obstacle along the track; the end nearer the hero is at z - length / 2. At
    // length 4, a z of 40 puts it at 38 and passes the limit of 30, while 31 puts it at 29 and
    // fails.
    float z;
    float length;
    bool guide;
    bool onBonusRoad;
    bool jetpack;
    bool shown;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }


class PlaceTest : public ContactsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, ObstacleShowsOnlyWhereItMay) {
    const PlaceCase& c = GetParam();
    engine::GameObject& object = world.CreateObject("Obstacle");
    object.transform().setPosition({0, 0, c.z});
    auto& barrier = object.AddComponent<BarrierController>();
    barrier.lengthBarrier = c.length;
    Modules::statusGame = c.status;
    Modules::gameGuide = c.guide ? "YES" : "NO";
    Modules::useBonus = c.onBonusRoad;
    Modules::useRocket = c.jetpack;

    barrier.CallStart();

    EXPECT_EQ(object.activeSelf(), c.shown);
    // The flag has to agree with visibility: an obstacle that was turned away must not stay armed.
    EXPECT_EQ(barrier.startNow, c.shown);
}

// The near end lies half the length before the obstacle's middle; outside play it must lie more than
// 30 ahead.
INSTANTIATE_TEST_SUITE_P(
    Barriers, PlaceTest,
    ::testing::Values(PlaceCase{"InPlay", StatusGame::play, 10, 4, false, false, false, true},
                      PlaceCase{"DuringTheGuide", StatusGame::play, 80, 4, true, false, false, false},
                      PlaceCase{"MenuFarAhead", StatusGame::menu, 40, 4, false, false, false, true},
                      PlaceCase{"MenuTooNear", StatusGame::menu, 31, 4, false, false, false, false},
                      PlaceCase{"OpeningTooNear", StatusGame::start, 20, 4, false, false, false, false},
                      PlaceCase{"BalloonTooNear", StatusGame::flyScene, 20, 4, false, false, false, false},
                      PlaceCase{"BonusRoadAnyDistance", StatusGame::bonusEffect, 5, 4, false, true, false, true},
                      PlaceCase{"BonusSequenceTooNear", StatusGame::bonusEffect, 5, 4, false, false, false, false},
                      PlaceCase{"RunOver", StatusGame::over, 80, 4, false, false, false, false},
                      PlaceCase{"ShortUnderTheJetpack", StatusGame::play, 80, 3, false, false, true, false},
                      PlaceCase{"LongUnderTheJetpack", StatusGame::play, 80, 4, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, ObstacleNotShownPlacesItsAlternative) {
    engine::GameObject& object = world.CreateObject("Obstacle");
    auto& barrier = object.AddComponent<BarrierController>();
    // With a zero chance of showing, the obstacle gives way to its alternative whatever the random
    // source returns, even though play would otherwise allow it.
    barrier.percentShow = 0;
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
    // The alternative is a group of two coins: both are shown and armed.
    engine::GameObject& other = world.CreateObject("Coins");
    auto& first = world.CreateObject("Coin", &other).AddComponent<ItemInformation>();
    auto& second = world.CreateObject("Coin", &other).AddComponent<ItemInformation>();
    // The second coin is switched off itself as well as through its group, so activating only the
    // group would leave it hidden and fail the test.
    second.gameObject().SetActive(false);
    other.SetActive(false);
    barrier.objectOther = other.handle();

    barrier.CallStart();

    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(other.activeSelf());
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_TRUE(first.startNow());
    EXPECT_TRUE(second.startNow());
}

TEST_F(ContactsTest, ObstacleDrivesTowardsTheHeroSoundsItsHornOnceAndHidesBehind) {
    engine::GameObject& object = world.CreateObject("Train");
    object.transform().setPosition({0, 1, 60});
    auto& barrier = object.AddComponent<BarrierController>();
    barrier.lengthBarrier = 10;
    barrier.speedMove = -1;
    engine::GameObject& lights = world.CreateObject("Lights", &object);
    barrier.listLights = lights.handle();
    barrier.CallStart();
    ASSERT_FALSE(lights.activeSelf());

    // Movement is counted in physics steps, whose number in half a second need not match the 30
    // frames, so the expected distance comes from the clock's own counter.
    const auto stepsBefore = world.clock().fixedStepCount();
    Seconds(0.5f);
    const auto steps = static_cast<float>(world.clock().fixedStepCount() - stepsBefore);
    EXPECT_NEAR(object.transform().position().z, 60 - steps * Modules::speedGame, 1e-3f)
        << "one move per physics step, scaled by the run speed";
    EXPECT_TRUE(barrier.statusPlay);
    EXPECT_TRUE(lights.activeSelf()) << "the hero is in its lane";

    // Switched off by hand so that a second sounding of the horn would show up as lights that are
    // on again.
    lights.SetActive(false);
    Seconds(0.5f);
    EXPECT_FALSE(lights.activeSelf()) << "the horn test is made once";

    Modules::statusGame = StatusGame::over;
    const float zWhenOver = object.transform().position().z;
    Seconds(0.2f);
    EXPECT_EQ(object.transform().position().z, zWhenOver) << "obstacles move only in play";

    Modules::statusGame = StatusGame::play;
    // Placed just short of the limit to spare the long drive; the next moves take it past the
    // limit and it hides.
    object.transform().setPosition({0, 1, -14.9f}); // near end 5 + 10 behind, just short of hiding
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(ContactsTest, HornOnlyForAHeroInReach) {
    engine::GameObject& object = world.CreateObject("Car");
    object.transform().setPosition({10, 1, 60});
    auto& barrier = object.AddComponent<BarrierController>();
    engine::GameObject& lights = world.CreateObject("Lights", &object);
    barrier.listLights = lights.handle();
    barrier.CallStart();
    Seconds(0.1f);
    // The flag is set although the lights stay dark: it records that the horn test was made, not
    // that the hero, ten units to the side, was in reach.
    EXPECT_TRUE(barrier.statusPlay);
    EXPECT_FALSE(lights.activeSelf());
}

// --- the continue offer ---------------------------------------------------------------------------------

class OfferTest : public ContactsTest {
protected:
    // Runs after the base constructor, so the box and the hub's handles already exist. It adds the
    // labels and the cooldown picture that the box writes to, and a buy-keys dialog that starts
    // hidden so that its opening can be seen.
    OfferTest() {
        engine::GameObject& box = saveMeBox->gameObject();
        saveMeBox->textKey = &world.CreateObject("TextKey", &box).AddComponent<engine::Label>();
        saveMeBox->totalTextKey = &world.CreateObject("TotalKey", &box).AddComponent<engine::Label>();
        saveMeBox->iconCooldown = &world.CreateObject("Cooldown", &box).AddComponent<engine::Picture>();
        // One second of offer is 50 physics steps, the totalTime checked below.
        saveMeBox->timeCooldown = 1;
        engine::GameObject& buyKeys = world.CreateObject("MesNotEnoughKey");
        buyKeys.AddComponent<MessageBuyKeys>();
        buyKeys.SetActive(false);
        Modules::mesNotEnoughKey = buyKeys.handle();
    }
    // Set keys, coins and the continue count before calling this, since the box has filled in its
    // texts by the time it returns. A front crash waits 1 s before the offer, so after 1.1 s the
    // box is open and its countdown has already begun. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void Crash() {
        contacts->ColliderWithBarrier(TypeFalling::front);
        Seconds(1.1f);
        ASSERT_TRUE(BoxShown());
    }
};

TEST_F(OfferTest, OfferShowsThePriceAndCountsPhysicsStepsNotFrames) {
    Modules::timeSaveMe = 2;
    Modules::totalKey = 7;
    Modules::coinPlayer = 30;
    Crash();
    EXPECT_EQ(saveMeBox->textKey->text, "4");
    EXPECT_EQ(saveMeBox->totalTextKey->text, "7");
    EXPECT_EQ(saveMeBox->totalTime, 50);

    // Slow frames of 0.05 s each run two or three physics steps.
    const int counted = saveMeBox->tunTime;
    // The countdown began inside Crash, so the steps already counted are added to those taken from
    // here on.
    const auto stepsAtStart = world.clock().fixedStepCount();
    while (saveMeBox->mesShow) {
        world.Step(0.05f);
        const int steps = static_cast<int>(world.clock().fixedStepCount() - stepsAtStart) + counted;
        if (saveMeBox->mesShow) {
            ASSERT_EQ(saveMeBox->tunTime, steps);
            EXPECT_NEAR(saveMeBox->iconCooldown->fillAmount, 1.0f - steps / 50.0f, 1e-5f);
        } else {
            // The closing frame can run physics steps beyond the fiftieth, so the clock may be
            // ahead, while the box's own count stops at exactly 50.
            EXPECT_GE(steps, 50);
        }
    }
    EXPECT_EQ(saveMeBox->tunTime, 50);
    EXPECT_FALSE(Modules::mesSaveMeBox->activeSelf());
    EXPECT_EQ(resultsPage->calls, std::vector<std::string>{"CallStart"}) << "the run ends";
    EXPECT_EQ(Modules::totalCoin, 30);
}

TEST_F(OfferTest, TapOutsideEndsTheRunOnce) {
    Modules::coinPlayer = 30;
    Crash();
    saveMeBox->PanelOutsideClick();
    saveMeBox->PanelOutsideClick();
    // Longer than the whole one-second countdown, so a timer still running after the taps would
    // bank the coins or open the results a second time.
    Seconds(1.5f);
    EXPECT_EQ(Modules::totalCoin, 30) << "the run's coins are banked once";
    EXPECT_EQ(resultsPage->calls, std::vector<std::string>{"CallStart"});
}

TEST_F(OfferTest, ContinueWithoutEnoughKeysOpensTheBuyKeysDialog) {
    Modules::totalKey = 0;
    Crash();
    saveMeBox->ButtonSaveMeClick();
    EXPECT_FALSE(saveMeBox->mesShow);
    EXPECT_TRUE(Modules::mesNotEnoughKey->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(resultsPage->calls.empty()) << "the buy-keys dialog decides";
}

TEST_F(OfferTest, PaidContinueRestartsHeroAndPursuerAndClearsTheWay) {
    Modules::totalKey = 1;
    Crash();
    engine::GameObject& group = world.CreateObject("Group");
    auto& groupController = group.AddComponent<BarrierController>();
    groupController.startNow = true;
    BarrierInformation& member = Barrier({0, 1, 60}); // inside 100 x the run speed
    // The member is tied to its group only by this link, not as a child object, so the group can
    // be hidden only by following parentBarrier.
    member.parentBarrier = group.handle();
    BarrierInformation& beyond = Barrier({0, 1, 90});
    saveMeBox->ButtonSaveMeClick();
    EXPECT_FALSE(group.activeSelf());
    EXPECT_FALSE(groupController.startNow);
    EXPECT_TRUE(beyond.gameObject().activeSelf());
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::timeSaveMe, 1);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy")) << "the hero starts running again";
    EXPECT_EQ(pursuer->calls.back(), "ReStart(false)");
    EXPECT_FALSE(Modules::mesNotEnoughKey->activeSelf());
    saveMeBox->ButtonSaveMeClick(); // the offer is closed: a second tap buys nothing
    EXPECT_EQ(Modules::timeSaveMe, 1);
}

} // namespace
