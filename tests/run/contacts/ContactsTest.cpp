/*
 * Checks what a contact does to the hero, from its classification to the outcome: ground, a
 * stumble, a crash, a wall ride or the loss of a hoverboard. Most tests place an obstacle, touch
 * it through the fixture's direct call and read the result from the hero, the hub and the probes;
 * one drives the hero into a wall so that the physics delivers the contact. Modules::distanceEnemy
 * runs through many of them: 2 is a pursuer far behind, 1 one close by and 0 a capture. It begins
 * at 1 and reaches 2 some seconds into the run, which is why several tests wait six seconds first.
 */
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ContactsFixture.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/particles/ParticleSystem.h"
#include "run/powerups/PlaySparksSkis.h"

namespace {

// --- classification ------------------------------------------------------------------------------------

struct ClassCase {
    const char* name;
    // Centre of a one-unit box, so its top is half a unit higher. At y = -0.4 the top is at 0.1,
    // level with a foot contact at local y -0.45; at y = 3 it is at 3.5, far above the feet, and
    // the same contact counts as head-on.
    glm::vec3 barrierAt;
    TypeBarrier type;
    glm::vec3 boxPoint; // where the contact touched, in the collision box's own space
    // A roll raises the limit for what counts as underfoot: a contact at local y -0.2 is ground
    // while rolling and head-on when upright.
    bool rolling;
    bool wallLeft;
    bool wallRight;
    // For a side contact the obstacle's distance from the lane matters as well: at x = 5 it is a
    // side bump, at x = 1 it stands in the lane being left and counts as head-on.
    TypeCollider expected;
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }


class ClassifyTest : public ContactsTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassifyTest, ContactClassFromWhereItTouched) {
    const ClassCase& c = GetParam();
    BarrierInformation& info = Barrier(c.barrierAt, c.type);
    info.isWallLeft = c.wallLeft;
    info.isWallRight = c.wallRight;
    hero->isDown = c.rolling;
    EXPECT_EQ(contacts->ClassifyContact(ContactAt(info.gameObject(), c.boxPoint)), c.expected);
    // Comparing the two conditions covers both directions: ground must be remembered, and the
    // other classes must leave the field alone.
    EXPECT_EQ(hero->checkEnterExitCol == info.gameObject().instanceId(), c.expected == TypeCollider::bottom)
        << "only ground is remembered as what the hero stands on";
}

// The hero's box spans y 0 to 2 (its middle at 1); the lane anchor is x = 0.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ClassifyTest,
    ::testing::Values(
        ClassCase{"StandingOnABarrierTop", {0, -0.4f, 0}, TypeBarrier::normal, {0, -0.45f, 0}, false, false, false,
                  TypeCollider::bottom},
        ClassCase{"UnderfootButFarBelowTheTopIsHeadOn", {0, 3, 0}, TypeBarrier::normal, {0, -0.45f, 0}, false, false,
                  false, TypeCollider::front},
        ClassCase{"NeverFallUnderfootIsAlwaysGround", {0, 3, 0}, TypeBarrier::neverFall, {0, -0.45f, 0}, false, false,
                  false, TypeCollider::bottom},
        ClassCase{"LowPointOnlyUnderfootWhileRolling", {0, 0, 0}, TypeBarrier::normal, {0, -0.2f, 0}, true, false,
                  false, TypeCollider::bottom},
        ClassCase{"LowPointIsHeadOnWhenUpright", {0, 0, 3}, TypeBarrier::normal, {0, -0.2f, 0}, false, false, false,
                  TypeCollider::front},
        ClassCase{"LeftSide", {-5, 1, 0}, TypeBarrier::normal, {-0.5f, 0, 0}, false, false, false,
                  TypeCollider::left},
        ClassCase{"RightSide", {5, 1, 0}, TypeBarrier::normal, {0.5f, 0, 0}, false, false, false, TypeCollider::right},
        ClassCase{"SideOfSomethingInTheLaneBeingLeftIsHeadOn", {1, 1, 0}, TypeBarrier::normal, {0.5f, 0, 0}, false,
                  false, false, TypeCollider::front},
        ClassCase{"CentredAhead", {0, 1, 3}, TypeBarrier::normal, {0, 0, 0.5f}, false, false, false,
                  TypeCollider::front},
        ClassCase{"CentredBehindIsGround", {0, 1, -3}, TypeBarrier::normal, {0, 0, 0}, false, false, false,
                  TypeCollider::bottom},
        ClassCase{"CentredNeverFallInTheLaneIsGround", {1, 1, 3}, TypeBarrier::neverFall, {0, 0, 0.5f}, false, false,
                  false, TypeCollider::bottom},
        ClassCase{"SlowingObject", {0, 1, 3}, TypeBarrier::slowSpeed, {0, 0, 0.5f}, false, false, false,
                  TypeCollider::slower},
        ClassCase{"AlwaysFallEvenFromAbove", {0, -0.4f, 0}, TypeBarrier::alwaysFall, {0, -0.45f, 0}, false, false,
                  false, TypeCollider::front},
        ClassCase{"AlwaysFallWallCountsAsLeft", {0, 1, 3}, TypeBarrier::alwaysFall, {0, 0, 0.5f}, false, true, false,
                  TypeCollider::left},
        ClassCase{"HeadOnIntoARightWall", {0, 1, 3}, TypeBarrier::normal, {0, 0, 0.5f}, false, false, true,
                  TypeCollider::right}),
    [](const auto& info) { return std::string(info.param.name); });

// --- side bumps and stumbles ------------------------------------------------------------------------------

TEST_F(ContactsTest, SideBumpPushesBackToTheLaneAndStumbles) {
    Seconds(6.0f); // the pursuer has dropped back
    ASSERT_EQ(Modules::distanceEnemy, 2);
    hero->MoveLeft(false);
    // Long enough to be between lanes but not to arrive, so the push-back has a lane to return to.
    Seconds(0.1f);
    ASSERT_LT(heroObject->transform().position().x, -0.1f);
    BarrierInformation& wall = Barrier({-5, 1, 0});

    TouchLeft(wall.gameObject());

    EXPECT_EQ(Modules::distanceEnemy, 1) << "the pursuer comes a step closer";
    EXPECT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider) << "the track halts";
    EXPECT_FALSE(hero->doneBackHero);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    // The pending call lets the pursuer fall back again once the hero has run on without another
    // stumble.
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);

    Seconds(1.0f);
    EXPECT_TRUE(hero->doneBackHero);
    EXPECT_NEAR(heroObject->transform().position().x, 0.0f, 1e-3f) << "back in the lane it was leaving";
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f) << "the track runs again once the push-back ends";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ContactsTest, SideWallBeyondTheEdgeLanePushesTheHeroBackThroughRealContacts) {
    hero->speedMoveLeftRight = 10.0f;
    BarrierInformation& wall = Barrier({-8.0f, 1.0f, 0.0f});
    // The wall's near face is at x = -7.5 and the hero's left side in the lane at -5 is at -5.5,
    // so there are two free units before the move towards -10 meets the wall.
    wall.gameObject().transform().setLocalScale({1.0f, 4.0f, 20.0f});
    Seconds(6.0f);
    hero->MoveLeft(false);
    Seconds(0.5f);
    ASSERT_EQ(hero->numberLaneOld, -1);
    ASSERT_EQ(Modules::distanceEnemy, 2);

    hero->MoveLeft(false); // towards x = -10, into the wall
    // Waits for the push-back to begin instead of a fixed time, because the physics decides on
    // which frame the bodies meet.
    const bool bumped = engine::HeadlessRunner(world).Until([&] { return !hero->doneBackHero; }, 60);

    ASSERT_TRUE(bumped) << "the physics contact reached the contact handling";
    EXPECT_EQ(contacts->typeCollider, TypeCollider::left);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Seconds(1.0f);
    EXPECT_NEAR(heroObject->transform().position().x, -5.0f, 1e-3f);
    // The failed move must also leave the lane number alone, or the next lane change would start
    // from the wrong lane.
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(ContactsTest, SideBumpWhilePushedBackIsACrashTowardsTheViewer) {
    hero->MoveLeft(false);
    Seconds(0.1f);
    BarrierInformation& wall = Barrier({-5, 1, 0});
    // Set by hand instead of waiting six seconds. With the pursuer at 1, the first bump would
    // already end in a capture and the second could not be tested.
    Modules::distanceEnemy = 2;
    TouchLeft(wall.gameObject());
    ASSERT_FALSE(hero->doneBackHero);
    TouchLeft(wall.gameObject());
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

struct CatchCase {
    const char* name;
    // At 1 s the pursuer is still close from the start, so a single stumble is enough; by 6 s it
    // has dropped back and the first stumble only brings it near.
    float firstStumbleAt; // seconds into the run
    // After a stumble at 6 s, one at 8 s finds the pursuer still near and ends the run, while one
    // at 11.5 s comes after it has dropped back and costs only one step.
    float secondStumbleAfter; // seconds after the first; negative: no second stumble
    bool caught;
};
void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }


class CatchTest : public ContactsTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchTest, PursuerCatchesAfterAStumbleTooSoon) {
    const CatchCase& c = GetParam();
    BarrierInformation& slow = Barrier({0, 1, 3}, TypeBarrier::slowSpeed);
    Seconds(c.firstStumbleAt);
    TouchFront(slow.gameObject());
    if (c.secondStumbleAfter >= 0.0f) {
        Seconds(c.secondStumbleAfter);
        TouchFront(slow.gameObject());
    }
    if (!c.caught) {
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(Modules::distanceEnemy, 1);
        return;
    }
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::dieCatch);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::distanceEnemy, 0);
    EXPECT_EQ(pursuer->calls, std::vector<std::string>{"SetNearFarPoint(false)"});
    // The two waits bracket the delay: nothing at 2.9 s, the offer at 3.1 s.
    Seconds(2.9f);
    EXPECT_FALSE(BoxShown()) << "the catch waits 3 s before the continue offer";
    Seconds(0.2f);
    EXPECT_TRUE(BoxShown());
}

INSTANTIATE_TEST_SUITE_P(Contacts, CatchTest,
                         ::testing::Values(CatchCase{"StumbleInTheFirstSeconds", 1.0f, -1.0f, true},
                                           CatchCase{"TwoStumblesWithinTheDelay", 6.0f, 2.0f, true},
                                           CatchCase{"SecondStumbleAfterTheRecovery", 6.0f, 5.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, GuideStumblesDoNothing) {
    Modules::gameGuide = "YES";
    BarrierInformation& slow = Barrier({0, 1, 3}, TypeBarrier::slowSpeed);
    TouchFront(slow.gameObject());
    // Without the guide, a stumble this early would end in a capture, so an unchanged distance
    // shows that it was ignored.
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// --- crashes ------------------------------------------------------------------------------------------------

struct CrashCase {
    const char* name;
    TypeFalling kind;
    StatusHero status;
    TypeAniRun clip;
    // Seconds between the crash and the offer. The test looks 0.1 s before and 0.1 s after, so a
    // changed delay has to be changed here too.
    float delay;
};
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }


class CrashTest : public ContactsTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashTest, HeadOnCrashPlaysItsClipAndOffersTheContinueAfterItsDelay) {
    const CrashCase& c = GetParam();
    Seconds(0.5f);
    BarrierInformation& barrier = Barrier({0, 1, 3});
    barrier.typeFalling = c.kind;
    TouchFront(barrier.gameObject());

    EXPECT_EQ(hero->statusHero, c.status);
    EXPECT_EQ(hero->mesAniRunNow, c.clip);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // Asked without a name, this covers each pending call on the hero. The offer still opens
    // later, so its delay cannot be a pending call of the hero component.
    EXPECT_FALSE(hero->IsInvoking()) << "a crash cancels the run's pending calls";
    Seconds(c.delay - 0.1f);
    EXPECT_FALSE(BoxShown());
    Seconds(0.2f);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Modules::panelCrackGlass->activeSelf(), c.kind == TypeFalling::backScene)
        << "only the fall towards the viewer ends in cracked glass";
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, CrashTest,
    ::testing::Values(CrashCase{"Front", TypeFalling::front, StatusHero::fallA, TypeAniRun::dieFront, 1.0f},
                      CrashCase{"Back", TypeFalling::back, StatusHero::fallA, TypeAniRun::dieBack, 1.0f},
                      CrashCase{"BackScene", TypeFalling::backScene, StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f},
                      CrashCase{"PoliceCatch", TypeFalling::policeCatch, StatusHero::fallC, TypeAniRun::dieCatch,
                                3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, HeadOnIntoSomethingThatIsNoObstacleDoesNothing) {
    engine::GameObject& crate = world.CreateObject("Crate");
    crate.transform().setPosition({0, 1, 3});
    // It has a collider but no BarrierInformation, so the contact is classified as head-on and
    // then finds no obstacle to crash into.
    crate.AddComponent<engine::BoxCollider>();
    TouchFront(crate);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(ContactsTest, CrashOnTheBonusRoadIsItsDescent) {
    Modules::useBonus = true;
    BarrierInformation& barrier = Barrier({0, 1, 3});
    TouchFront(barrier.gameObject());
    // On the bonus road the crash is handed to the extension with a type of 1, and neither the
    // game state nor the hero's state changes.
    EXPECT_EQ(extension->calls, std::vector<std::string>{"SetDownBonusRoad1"});
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(ContactsTest, CrashWhileStoppedIsIgnored) {
    Modules::statusGame = StatusGame::stop;
    // Called directly because a contact outside play does not get as far as a crash; this method
    // needs its own check of the game state.
    contacts->ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

// --- the hoverboard ------------------------------------------------------------------------------------------

TEST_F(ContactsTest, OnAHoverboardACrashCostsTheBoardAndClearsTheWay) {
    Modules::useSkis = true;
    // Starts with the pursuer close, so that the rise to 2 below can be seen.
    Modules::distanceEnemy = 1;
    engine::GameObject& splinters = world.CreateObject("ParSkisCollider");
    auto& wood = world.CreateObject("Splinters", &splinters).AddComponent<engine::ParticleSystem>();
    Modules::parSkisCollider = splinters.handle();
    PanelShowUseItem& board = BoardPanel();
    BarrierInformation& hit = Barrier({0, 1, 3});
    engine::GameObject& group = world.CreateObject("Group");
    group.transform().setPosition({0, 0, 40});
    auto& groupController = group.AddComponent<BarrierController>();
    groupController.startNow = true;
    // Placed in the next lane at x = 5, so the group goes only if the clearing reaches beyond the
    // hero's own lane.
    BarrierInformation& member = Barrier({5, 1, 40});
    member.parentBarrier = group.handle();
    member.gameObject().SetParent(&group);
    // Well within the cleared stretch, so only its neverDestroy flag can keep it; the barrier at z
    // = 300 stays because it is out of range.
    BarrierInformation& kept = Barrier({-5, 1, 20});
    kept.neverDestroy = true;
    BarrierInformation& farAway = Barrier({0, 1, 300});

    TouchFront(hit.gameObject());

    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // The panel is ended by moving its running count to the total, the same state it reaches when
    // the time runs out.
    EXPECT_EQ(board.runTimeCool, board.totalTime) << "the board's panel closes";
    EXPECT_TRUE(board.handleContent) << "and its closing ends the board";
    EXPECT_FALSE(hit.gameObject().activeSelf());
    EXPECT_FALSE(group.activeSelf()) << "the whole obstacle group goes";
    EXPECT_FALSE(groupController.startNow);
    EXPECT_TRUE(kept.gameObject().activeSelf());
    EXPECT_TRUE(farAway.gameObject().activeSelf());
    EXPECT_TRUE(wood.isPlaying()) << "the board's splinters fly";
}

TEST_F(ContactsTest, SideContactWithARideableWallOnAHoverboardStartsAWallRide) {
    Seconds(6.0f);
    Modules::useSkis = true;
    engine::GameObject& board = world.CreateObject("Skis", heroObject);
    auto& sparks = board.AddComponent<PlaySparksSkis>();
    auto& leftSparks = world.CreateObject("SparksLeft", &board).AddComponent<engine::ParticleSystem>();
    auto& rightSparks = world.CreateObject("SparksRight", &board).AddComponent<engine::ParticleSystem>();
    sparks.parLeft = leftSparks.gameObject().handle();
    sparks.parRight = rightSparks.gameObject().handle();
    // The hero reaches the sparks through this handle to its current board, so it has to be set
    // before the contact.
    hero->skisNow = board.handle();
    hero->MoveLeft(false);
    Seconds(0.1f);
    BarrierInformation& wall = Barrier({-5, 1, 0});
    // This flag, together with the hoverboard, turns what would be a side bump into a ride; the
    // same contact without them pushes the hero back.
    wall.supportSkis = true;

    TouchLeft(wall.gameObject());

    EXPECT_EQ(hero->handleJumpSkisWall, 1);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::wallLeftSkis);
    EXPECT_FALSE(hero->doneJumpHero) << "the ride is a jump";
    EXPECT_TRUE(leftSparks.isPlaying()) << "sparks fly on the wall's side";
    EXPECT_FALSE(rightSparks.isPlaying());
    EXPECT_EQ(Modules::distanceEnemy, 2) << "no stumble";
    // A bump would have slowed the track, so the full factor shows that the push-back was not
    // started as well.
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
}

TEST_F(ContactsTest, HoverboardSavesTheHeroFromThePursuer) {
    Modules::useSkis = true;
    PanelShowUseItem& board = BoardPanel();
    BarrierInformation& slow = Barrier({0, 1, 3}, TypeBarrier::slowSpeed);
    // The run has just begun and the pursuer is at 1, so without a board this stumble would be a
    // capture. The board is spent instead and the pursuer drops back to 2.
    TouchFront(slow.gameObject());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_EQ(board.runTimeCool, board.totalTime) << "the board's panel closes";
}

// --- contacts outside play and while flying -----------------------------------------------------------------

TEST_F(ContactsTest, OutsidePlayAContactOnlyRecordsTheObject) {
    Modules::statusGame = StatusGame::over;
    BarrierInformation& barrier = Barrier({0, 1, 3});
    TouchFront(barrier.gameObject());
    // In play only ground is stored here; outside play even a head-on contact is, without changing
    // the hero's state.
    EXPECT_EQ(hero->checkEnterExitCol, barrier.gameObject().instanceId());
    EXPECT_EQ(hero->statusHero, StatusHero::run);

    Modules::statusGame = StatusGame::play;
    Modules::useRocket = true;
    TouchFront(barrier.gameObject());
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "contacts while flying are ignored";
    // The class is still worked out while flying; only its consequences are left out.
    EXPECT_EQ(contacts->typeCollider, TypeCollider::front);
}

// --- the camera recall ---------------------------------------------------------------------------------------

TEST_F(ContactsTest, CameraRecallDropsTheGateMarker) {
    engine::GameObject& gate = world.CreateObject("GateMarker");
    hero->itemCamera = gate.handle();
    // A copy of the handle is kept because the reference cannot be used once the object is gone,
    // whereas a handle can be asked whether its object still exists.
    engine::Handle<engine::GameObject> gateHandle = gate.handle();
    contacts->SetBackObjectFollow();
    // Gives the world a frame to finish removing the marker before the handles are tested.
    world.Step(kFrame);
    EXPECT_FALSE(gateHandle);
    EXPECT_FALSE(hero->itemCamera);
    contacts->SetBackObjectFollow(); // nothing left to drop
}

} // namespace
