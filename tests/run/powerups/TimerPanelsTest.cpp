// The power-up timer panels: durations, slots, the drop into the columns (real 2-D physics), the count,
// the close and what it ends, built from the scene's own templates.
#include "core/DialogTriggers.h"
#include "core/Modules.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/time/GameClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "run/hero/HeroController.h"
#include "run/powerups/PanelShowUseItem.h"
#include "scenes/powerups/TimerPanels.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Matches the fixed step of 0.02 s, so a 5 s count is 250 steps. Panel times are held in steps,
// not in seconds.
constexpr int kStepsPerSecond = 50;
// How far a settled panel may be from its row.
constexpr float kRestTolerance = 0.1f;

// Panels are opened through the hub from the scene's own templates, with their animator and 2-D
// physics, and most tests need no hero. One frame is one step, which lets the tests name the exact
// step at which something changes.
class TimerPanelsTest : public ::testing::Test {
protected:
    // One fixed physics step per frame, so counts are exact.
    TestWorld tw{7, engine::GameClock::kFixedDeltaTime};
    engine::GameObject* container = nullptr;

    // The container is put in the hub because panels are opened inside it and their places are
    // measured from it. The status is set to play because most kinds do not count outside it.
    void SetUp() override {
        engine::World& world = tw.world();
        engine::GameObject& canvas = world.CreateObject("Canvas");
        container = &world.CreateObject("ContainMesItems", &canvas);
        Modules::containMesItems = container;
        tolvane::BuildTimerPanels(world, world.CreateObject("Templates", &canvas));
        Modules::statusGame = StatusGame::play;
    }

    // Uses the hub's own entry point, so a kind that already has a panel gets that same panel
    // back, restarted, instead of a second one.
    PanelShowUseItem& Open(TypeItems kind, const engine::Sprite& icon = {}) {
        Modules::SetPanelShowItem(kind, icon);
        PanelShowUseItem* panel = PanelShowUseItem::Find(kind);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    void Steps(int count) { tw.Frames(count); }

    // The panel's place in the container's space (where the physics put it).
    glm::vec2 LocalAt(const PanelShowUseItem& panel) const {
        return glm::vec2(panel.transform().position() - container->transform().position());
    }
    static engine::Animator& AnimatorOf(PanelShowUseItem& panel) {
        return *panel.gameObject().GetComponent<engine::Animator>();
    }
    // The share of time left: 1 is a full bar and 0 an empty one, so 100 steps out of 250 give
    // 0.6.
    static float Fill(PanelShowUseItem& panel) {
        return panel.gameObject().FindChild("RunTime")->GetComponent<engine::Picture>()->fillAmount;
    }
};

// The range is a base plus 3 s per level at both ends. The base is 5 to 10 s, or 10 to 12 s for
// the hoverboard: at level 6 that gives 28 to 30.
TEST_F(TimerPanelsTest, DurationsGrowByThreeSecondsForEachUpgradeLevel) {
    // A different level on every upgrade, so a kind reading another kind's level shows.
    Modules::levelUpgradePower = 1;
    Modules::levelUpgradeMagnet = 2;
    Modules::levelUpgradeRocket = 3;
    Modules::levelUpgradeXPoint = 4;
    Modules::levelUpgradeCable = 5;
    Modules::levelUpgradeSkis = 6;
    const std::vector<std::pair<TypeItems, glm::vec2>> cases = {
        {TypeItems::sneaker, {8, 13}},   {TypeItems::magnet, {11, 16}},     {TypeItems::jetpack, {14, 19}},
        {TypeItems::xpoint, {17, 22}},   {TypeItems::hoverbike, {20, 25}}, {TypeItems::hoverboard, {28, 30}},
    };
    for (const auto& [kind, range] : cases) {
        EXPECT_EQ(Modules::GetTimeItemUse(kind), range) << static_cast<int>(kind);
    }
    // Level 0 adds nothing, which leaves the bare base range.
    Modules::levelUpgradeMagnet = 0;
    EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), glm::vec2(5, 10));
}

TEST_F(TimerPanelsTest, ACountIsAWholeNumberOfSecondsFromTheRangeBothEndsIncluded) {
    PanelShowUseItem& panel = Open(TypeItems::magnet);
    // Lets the panel start and make its own first draw, so that the draws below come from
    // ResetTime alone.
    Steps(3);
    // Halves go to the even second.
    const std::vector<std::pair<glm::vec2, int>> exact = {
        {{2.5f, 2.5f}, 2}, {{3.5f, 3.5f}, 4}, {{7.0f, 7.0f}, 7}, {{4.4f, 4.4f}, 4}};
    for (const auto& [range, seconds] : exact) {
        // With both ends equal the draw has one possible outcome, which isolates the rounding: 2.5
        // goes down to 2 and 3.5 up to 4, so the totals are 100 and 200 steps.
        panel.ResetTime(range);
        EXPECT_EQ(panel.totalTime, seconds * kStepsPerSecond) << range.x;
        EXPECT_EQ(panel.runTimeCool, 0);
    }
    std::map<int, int> drawn;
    // With six possible values, 400 draws make it practically certain that each one turns up, the
    // two ends included.
    for (int i = 0; i < 400; ++i) {
        panel.ResetTime({5.0f, 10.0f});
        ++drawn[panel.totalTime];
    }
    std::set<int> seen;
    for (const auto& [steps, times] : drawn) seen.insert(steps);
    // Comparing whole sets catches a missing end as well as a value outside the range or between
    // whole seconds.
    EXPECT_EQ(seen, (std::set<int>{250, 300, 350, 400, 450, 500}));
}

// Even slots are in the left column and odd ones in the right, with two slots to a row of 60
// units. Slot 3 is therefore on the right at height 60.
TEST_F(TimerPanelsTest, PanelsTakeTheLowestFreeSlotAcrossBothColumns) {
    const std::vector<TypeItems> kinds = {TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                                          TypeItems::hoverboard};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        PanelShowUseItem& panel = Open(kinds[i]);
        EXPECT_EQ(panel.numberSlot, static_cast<int>(i));
        const float x = i % 2 == 0 ? PanelShowUseItem::kLeftColumnX : PanelShowUseItem::kRightColumnX;
        // Read before any step, so this is the place given at opening and not where physics has
        // moved the panel.
        EXPECT_EQ(panel.transform().localPosition(), glm::vec3(x, static_cast<float>(i / 2) * 60.0f, 0.0f)) << i;
        EXPECT_EQ(panel.timeUseItem, Modules::GetTimeItemUse(kinds[i]));
        EXPECT_TRUE(panel.gameObject().activeInHierarchy());
    }
    Steps(2);
    // The multiplier's slot (2) comes free: the next panel takes it rather than going on to slot 4.
    PanelShowUseItem::Find(TypeItems::xpoint)->DestroyPanel();
    EXPECT_EQ(Open(TypeItems::jetpack).numberSlot, 2);
    EXPECT_EQ(Open(TypeItems::hoverbike).numberSlot, 4);
}

// Either stock alone must keep new panels off the even slots, so the whole sequence runs once for
// each of them.
TEST_F(TimerPanelsTest, WithBoostsInStockOnlyTheRightColumnIsUsed) {
    for (int* stock : {&Modules::totalHeadStart, &Modules::totalScoreBooster}) {
        SCOPED_TRACE(stock == &Modules::totalHeadStart ? "head starts" : "score boosters");
        Modules::totalHeadStart = 0;
        Modules::totalScoreBooster = 0;
        *stock = 2;
        EXPECT_EQ(Open(TypeItems::sneaker).numberSlot, 1);
        EXPECT_EQ(Open(TypeItems::magnet).numberSlot, 3);
        // A left panel opened before the boosts came: still no even slot.
        *stock = 0;
        // With no boost left the even slots open up again, and 0 is the lowest free one.
        EXPECT_EQ(Open(TypeItems::xpoint).numberSlot, 0);
        *stock = 1;
        // Slots 0, 1 and 3 are taken. Slot 2 is free but in the left column, so the panel goes to
        // 5.
        EXPECT_EQ(Open(TypeItems::hoverboard).numberSlot, 5);
        for (PanelShowUseItem* panel : PanelShowUseItem::Panels()) panel->DestroyPanel();
        // The second round expects slot 1 first again, which holds only if no panel of the first
        // round still occupies a slot.
        ASSERT_TRUE(PanelShowUseItem::Panels().empty());
    }
}

// Checks the real physics: panels fall onto the floor or onto each other, come to rest at their
// row, and drop one row when a panel under them goes.
TEST_F(TimerPanelsTest, PanelsDropIntoTheirRowsAndMoveDownWhenOneBelowCloses) {
    // Slots 0..3, then 5 with a head start in stock.
    Open(TypeItems::sneaker);
    PanelShowUseItem& magnet = Open(TypeItems::magnet);
    Open(TypeItems::xpoint);
    PanelShowUseItem& board = Open(TypeItems::hoverboard);
    Modules::totalHeadStart = 1;
    PanelShowUseItem& jet = Open(TypeItems::jetpack);
    ASSERT_EQ(jet.numberSlot, 5);
    // Nothing flies in this run, and the panels must outlast the test.
    for (PanelShowUseItem* panel : PanelShowUseItem::Panels()) panel->timeUseItem = {60.0f, 60.0f};

    // The expected place follows from the slot alone, so after a close this also proves that slot
    // numbers and physical rows still agree. The body must be asleep, which rules out a panel that
    // is merely passing its row.
    const auto expectRest = [&](const char* when) {
        for (PanelShowUseItem* panel : PanelShowUseItem::Panels()) {
            const int row = panel->numberSlot / 2;
            const float x = panel->numberSlot % 2 == 0 ? PanelShowUseItem::kLeftColumnX : PanelShowUseItem::kRightColumnX;
            const glm::vec2 at = LocalAt(*panel);
            EXPECT_NEAR(at.y, static_cast<float>(row) * 60.0f, kRestTolerance)
                << when << ", slot " << panel->numberSlot;
            EXPECT_NEAR(at.x, x, 0.5f) << when << ", slot " << panel->numberSlot;
            EXPECT_TRUE(panel->gameObject().GetComponent<engine::Rigidbody2D>()->IsSleeping())
                << when << ", slot " << panel->numberSlot;
        }
    };
    // The push drives each panel into what is under it; it comes back and settles at its row.
    Steps(150);
    expectRest("opened");

    // Both columns are on the 480-unit-wide screen and do not touch: a point at each column's middle
    // finds that column's panel only.
    engine::PhysicsWorld2D& physics = tw.physics2d();
    const glm::vec2 base(container->transform().position());
    for (PanelShowUseItem* panel : PanelShowUseItem::Panels()) {
        auto* box = panel->gameObject().GetComponent<engine::BoxCollider2D>();
        // The box is shifted from the panel's own position, so its offset must be added to find
        // the middle. The point 30 units up is half a row, inside the panel's box.
        const float centreX = panel->transform().position().x + box->offset().x;
        // The screen is 480 units wide and centred on 0, so its edges are at -240 and 240.
        EXPECT_GE(centreX - box->size().x * 0.5f, -240.0f);
        EXPECT_LE(centreX + box->size().x * 0.5f, 240.0f);
        EXPECT_EQ(physics.OverlapPoint({centreX, panel->transform().position().y + 30.0f}), box);
    }
    EXPECT_EQ(physics.OverlapPoint({0.0f, base.y + 30.0f}), nullptr) << "a gap between the columns";
    engine::BoxCollider2D* floor = physics.OverlapPoint({-130.0f, base.y - 5.0f});
    ASSERT_NE(floor, nullptr) << "the floor is under the first row";
    // The floor has no body of its own and is plain static geometry, so panels landing on it
    // cannot push it away.
    EXPECT_EQ(floor->attachedRigidbody(), nullptr);

    magnet.RemovePanel(true);
    Steps(1);
    EXPECT_TRUE(magnet.closing());
    // Together with the step before, this is 17 steps or 0.34 s, just past the 0.3 s close.
    Steps(16);
    ASSERT_EQ(PanelShowUseItem::Find(TypeItems::magnet), nullptr);
    // The push sends them down faster than their weight alone (which would take some 18 steps to fall a row).
    Steps(13);
    EXPECT_LT(LocalAt(board).y, 5.0f);
    // Only the right column moves up the slot list: the board goes from 3 to 1 and the jetpack
    // from 5 to 3. The left column keeps 0 and 2.
    EXPECT_EQ(board.numberSlot, 1);
    EXPECT_EQ(jet.numberSlot, 3);
    EXPECT_EQ(PanelShowUseItem::Find(TypeItems::sneaker)->numberSlot, 0);
    EXPECT_EQ(PanelShowUseItem::Find(TypeItems::xpoint)->numberSlot, 2);
    Steps(150);
    expectRest("after the close"); // the left column's rows 0 and 1 among them, unmoved

    // A new run empties the container; the floor stays for the next run's panels.
    Modules::ResetGame();
    Steps(1);
    ASSERT_TRUE(PanelShowUseItem::Panels().empty());
    Modules::statusGame = StatusGame::play;
    Modules::totalHeadStart = 0;
    // The old panels are gone and there is no boost in stock, so this one gets slot 0 and must
    // come to rest on the same floor.
    Open(TypeItems::magnet).timeUseItem = {60.0f, 60.0f};
    Steps(150);
    expectRest("in the next run");
}

// One row of the counting table. The flight flag is set directly in the hub, so no hero or real
// flight is needed.
struct CountCase {
    const char* name;
    TypeItems kind;
    StatusGame status;
    bool* flight; // switched on for the case, or null
    bool counts;
};

// A kind's count stands still during a flight or outside play, but the jetpack and hoverbike
// panels time the flight itself. If they paused too, the flight would have no end.
TEST_F(TimerPanelsTest, CountingPausesInFlightAndOutsidePlayExceptForTheFlightsOwnPanels) {
    const std::vector<CountCase> cases = {
        {"magnet in play", TypeItems::magnet, StatusGame::play, nullptr, true},
        {"magnet on a jetpack", TypeItems::magnet, StatusGame::play, &Modules::useRocket, false},
        {"magnet on a trampoline", TypeItems::magnet, StatusGame::play, &Modules::useJumper, false},
        {"magnet on a hoverbike", TypeItems::magnet, StatusGame::play, &Modules::useCable, false},
        {"shoes in the balloon ride", TypeItems::sneaker, StatusGame::flyScene, nullptr, false},
        {"shoes on the bonus road", TypeItems::sneaker, StatusGame::bonusEffect, nullptr, false},
        {"jetpack in flight", TypeItems::jetpack, StatusGame::play, &Modules::useRocket, true},
        {"jetpack outside play", TypeItems::jetpack, StatusGame::bonusEffect, &Modules::useRocket, true},
        {"hoverbike in flight", TypeItems::hoverbike, StatusGame::play, &Modules::useCable, true},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = StatusGame::play;
        PanelShowUseItem& panel = Open(c.kind);
        panel.timeUseItem = {5.0f, 5.0f};
        // The panel starts in play for every case, so each begins from the same count of 1 before
        // its own status and flight are applied.
        Steps(1); // Start, and the first step counted in play
        ASSERT_EQ(panel.totalTime, 250);
        ASSERT_EQ(panel.runTimeCool, 1);
        Modules::statusGame = c.status;
        if (c.flight != nullptr) *c.flight = true;
        Steps(99);
        // A running count reaches 1 + 99 = 100 and a paused one stays at 1, which leaves bars of
        // 0.6 and 0.996.
        const int expected = c.counts ? 100 : 1;
        EXPECT_EQ(panel.runTimeCool, expected);
        EXPECT_FLOAT_EQ(Fill(panel), static_cast<float>(250 - expected) / 250.0f);
        // The flag and the panel are both removed, otherwise the next case would open during this
        // one's flight, or get this panel back if it has the same kind.
        if (c.flight != nullptr) *c.flight = false;
        panel.DestroyPanel();
    }
}

// With a count of 50 steps the bar is half empty at step 25 and empty at step 50. The close begins
// on step 51, because the finished count is acted on at the following step.
TEST_F(TimerPanelsTest, TheBarEmptiesAndThePanelClosesWhenTheCountIsDone) {
    PanelShowUseItem& panel = Open(TypeItems::sneaker);
    panel.timeUseItem = {1.0f, 1.0f};
    Steps(25);
    EXPECT_FLOAT_EQ(Fill(panel), 0.5f);
    EXPECT_FALSE(panel.closing());
    Steps(25); // the 50th step completes the count
    EXPECT_FLOAT_EQ(Fill(panel), 0.0f);
    EXPECT_FALSE(panel.closing());
    Steps(1);
    EXPECT_TRUE(panel.closing());
    EXPECT_FLOAT_EQ(Fill(panel), 0.0f);
}

// A crash differs from a normal close: there is no closing phase and the power-ups are not ended,
// so that a continue can deal with them.
TEST_F(TimerPanelsTest, AtTheRunsEndPanelsGoAtOnceAndLeaveTheirPowerUpsOn) {
    HeroController& hero = tw.AddHero();
    hero.RunFunctionItem(TypeItems::magnet, 0.0f, false);
    hero.RunFunctionItem(TypeItems::sneaker, 0.0f, false);
    ASSERT_EQ(PanelShowUseItem::Panels().size(), 2u);
    Steps(5);
    Modules::statusGame = StatusGame::over;
    Steps(1);
    EXPECT_TRUE(PanelShowUseItem::Panels().empty());
    // At 0.6 s this is twice the closing time, so an end that was merely delayed would have
    // cleared the flags by now.
    Steps(30);
    EXPECT_EQ(container->childCount(), 0u) << "the panel objects are gone";
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_TRUE(Modules::usePower);
}

// Pairs a kind with the hub flag that its panel must clear.
struct EndCase {
    TypeItems kind;
    bool* flag;
};

// The 0.3 s close is 15 steps. The checks bracket it: after 0.26 s the panel and the power-up are
// still there, and after 0.32 s both are gone.
TEST_F(TimerPanelsTest, TheCloseEndsThePowerUp0_3SecondsLater) {
    tw.AddHero();
    const std::vector<EndCase> cases = {{TypeItems::sneaker, &Modules::usePower},
                                        {TypeItems::magnet, &Modules::useMagnet},
                                        {TypeItems::xpoint, &Modules::useXPoint},
                                        {TypeItems::hoverboard, &Modules::useSkis}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        *c.flag = true;
        PanelShowUseItem& panel = Open(c.kind);
        Steps(10);
        panel.RemovePanel(true);
        Steps(1);
        ASSERT_TRUE(panel.closing());
        Steps(1);
        EXPECT_TRUE(AnimatorOf(panel).IsInState("Close"));
        Steps(12); // 0.26 s into the close
        ASSERT_NE(PanelShowUseItem::Find(c.kind), nullptr);
        EXPECT_TRUE(panel.gameObject().activeInHierarchy()) << "the closing fold does not hide the panel";
        EXPECT_TRUE(*c.flag);
        Steps(3);
        EXPECT_EQ(PanelShowUseItem::Find(c.kind), nullptr);
        EXPECT_FALSE(*c.flag);
    }

    // Closed without its content, in the very frame it opened: the panel goes, the power-up stays.
    Modules::useMagnet = true;
    Open(TypeItems::magnet).RemovePanel(false);
    // At 0.5 s the close is long over, so a flag that is still set was really spared.
    Steps(25);
    EXPECT_EQ(PanelShowUseItem::Find(TypeItems::magnet), nullptr);
    EXPECT_TRUE(Modules::useMagnet);
}

// The panel object and its slot are kept while the count goes back to 0. This has to work both for
// a running panel and for one that is already closing.
TEST_F(TimerPanelsTest, TakingAKindAgainRestartsItsPanelFromFull) {
    tw.AddHero();
    Modules::useMagnet = true;
    PanelShowUseItem& panel = Open(TypeItems::magnet);
    Steps(100);
    ASSERT_EQ(panel.runTimeCool, 100);
    ASSERT_LT(Fill(panel), 1.0f);

    EXPECT_EQ(&Open(TypeItems::magnet), &panel);
    EXPECT_EQ(PanelShowUseItem::Panels().size(), 1u);
    EXPECT_EQ(panel.runTimeCool, 0);
    EXPECT_EQ(panel.numberSlot, 0);
    Steps(1);
    EXPECT_EQ(panel.runTimeCool, 1);
    // The total is drawn anew on a restart, so the expected bar is worked out from the panel's
    // current total.
    EXPECT_FLOAT_EQ(Fill(panel), static_cast<float>(panel.totalTime - 1) / static_cast<float>(panel.totalTime));

    // Taken again in the middle of its close: the close is called off and the power-up goes on.
    panel.RemovePanel(true);
    // Five steps are 0.1 s into the close, so the end of the power-up is still pending when the
    // magnet is taken again.
    Steps(5);
    ASSERT_TRUE(panel.closing());
    ASSERT_TRUE(AnimatorOf(panel).IsInState("Close"));
    EXPECT_EQ(&Open(TypeItems::magnet), &panel);
    EXPECT_FALSE(panel.closing());
    // One second is well past the 0.3 s at which the cancelled close would have removed the panel
    // and cleared useMagnet.
    Steps(50);
    EXPECT_EQ(PanelShowUseItem::Panels().size(), 1u);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(panel.runTimeCool, 50);
    EXPECT_FALSE(AnimatorOf(panel).IsInState("Close")) << "it opens again";
    EXPECT_GT(Fill(panel), 0.8f);
}

// The first checks come before any step, so the icon, the full bar and the open trigger must be
// set by the opening itself and not on the first update.
TEST_F(TimerPanelsTest, ANewPanelShowsItsIconAFullBarAndTheBoardsLeftForAHoverboard) {
    Modules::totalSkis = 5;
    engine::Sprite icon;
    // A rectangle unlike the default lets the test recognise the icon on the panel.
    icon.rect = {4.0f, 8.0f, 32.0f, 32.0f};
    PanelShowUseItem& board = Open(TypeItems::hoverboard, icon);
    PanelShowUseItem& magnet = Open(TypeItems::magnet, icon);
    for (PanelShowUseItem* panel : {&board, &magnet}) {
        engine::GameObject& object = panel->gameObject();
        EXPECT_EQ(object.FindChild("Icon")->GetComponent<engine::Picture>()->sprite.rect, icon.rect);
        EXPECT_EQ(Fill(*panel), 1.0f);
        EXPECT_TRUE(AnimatorOf(*panel).IsTriggerSet(dialog::kTriggerOpen));
    }
    // The panel shows the stock less the board being used, 5 - 1 = 4, because the hub's stock has
    // not been lowered at this point.
    EXPECT_EQ(board.gameObject().FindChild("Number")->GetComponent<engine::Label>()->text, "4");
    // Other kinds have no stock to show, so their number is blank.
    EXPECT_EQ(magnet.gameObject().FindChild("Number")->GetComponent<engine::Label>()->text, "");
    Steps(2);
    EXPECT_TRUE(AnimatorOf(board).IsInState("Open"));
    // The bar must be the picture inside this panel. A reference to the template's bar would leave
    // the visible one full.
    EXPECT_EQ(board.imgProgressBar.get(), board.gameObject().FindChild("RunTime")->GetComponent<engine::Picture>());
    // The templates themselves stay hidden.
    EXPECT_FALSE(Modules::panelShowEatItemsLeft->activeSelf());
    EXPECT_FALSE(Modules::panelShowEatItemsRight->activeSelf());
}

} // namespace
