// Lane changes, the one-slot queue, the edge lanes and the guide.
#include "HeroFixture.h"
#include "platform/ui/Label.h"
#include "run/camera/CameraController.h"

namespace {

using Move = void (HeroController::*)(bool);

// One row for each direction: the command to call and where it must end. The lanes are 5 units
// apart, so targetX is lane times 5: lane -1 gives -5 and lane 1 gives 5.
struct LaneCase {
    const char* name;
    Move move;
    float targetX;
    int lane;
};

class HeroLaneTest : public HeroFixture, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(HeroLaneTest, ReachesTheLaneInASixthOfASecondAndSnaps) {
    const LaneCase& c = GetParam();
    (hero->*c.move)(false);
    ASSERT_TRUE(hero->mesStartMove);
    const int frames = FramesUntil([&] { return hero->doneMoveLeftRight; });
    // A negative count would satisfy the upper bound below, so the test stops here unless the move
    // really ended.
    ASSERT_GE(frames, 0);
    // 5 units at 30 units per second: ten frames of 1/60 s.
    EXPECT_LE(frames * world.frameTime(), 1.0f / 6.0f + 0.5f * world.frameTime());
    // With frames of 1/60 s the upper bound comes to 10.5 frames, so 8, 9 or 10 frames pass and 11
    // fail.
    EXPECT_GE(frames, 8);
    EXPECT_FLOAT_EQ(Position().x, c.targetX); // snapped, not merely close
    EXPECT_FLOAT_EQ(Position().z, 0.0f);
    EXPECT_EQ(hero->numberLaneOld, c.lane);
    EXPECT_FLOAT_EQ(hero->oldPointBefore.x, c.targetX);
    // Half a second more shows that the hero holds the lane instead of drifting past it.
    world.Frames(30);
    EXPECT_FLOAT_EQ(Position().x, c.targetX);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
}

INSTANTIATE_TEST_SUITE_P(Lanes, HeroLaneTest,
                         ::testing::Values(LaneCase{"Left", &HeroController::MoveLeft, -5.0f, -1},
                                           LaneCase{"Right", &HeroController::MoveRight, 5.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroFixture, SwipeDuringAMoveIsQueuedAndRunsWhenTheMoveEnds) {
    hero->MoveLeft(false);
    world.Frames(2);
    hero->MoveRight(true);
    // The slot holds a number for the direction: 2 is a right move and 1, as a later test shows, a
    // left one.
    EXPECT_EQ(hero->addMoreMove, 2);
    EXPECT_EQ(hero->numberLaneNew, -1); // the running move is not disturbed
    ASSERT_GE(FramesUntil([&] { return hero->numberLaneOld == -1; }), 0);
    // The queued right starts as the left completes and brings the hero back to the middle.
    EXPECT_TRUE(hero->mesStartMove);
    // Starting the queued move empties the slot, so the same swipe cannot run twice.
    EXPECT_EQ(hero->addMoreMove, 0);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    EXPECT_EQ(hero->numberLaneOld, 0);
}

// The argument decides what becomes of a command given during a move: true stores it in the slot,
// false drops it.
TEST_F(HeroFixture, SwipeDuringAMoveWithoutQueueingIsLost) {
    hero->MoveLeft(false);
    world.Frames(2);
    hero->MoveRight(false);
    EXPECT_EQ(hero->addMoreMove, 0);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    // A command kept by mistake would start in these extra frames and take the hero away from -5.
    world.Frames(20);
    EXPECT_FLOAT_EQ(Position().x, -5.0f);
    EXPECT_FALSE(hero->mesStartMove);
}

// The queued command is checked against the lane reached when the first move ends, not the lane at
// the time of the swipe. From lane -1 another left has nowhere to go, so no move starts.
TEST_F(HeroFixture, QueuedMoveTowardsTheEdgeItStandsInIsSkippedButKept) {
    hero->MoveLeft(false);
    world.Frames(2);
    hero->MoveLeft(true); // queued: would go beyond the left lane
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_EQ(hero->addMoreMove, 1); // stays queued for the next completion
}

TEST_F(HeroFixture, EdgeLaneRefusesMovesOutwardsDuringTheGuideOnTheBonusRoadAndInFlight) {
    hero->MoveLeft(false);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    struct Refusal {
        const char* what;
        bool* flag;
    };
    // The guide state is a string in Modules, while the other rows point at real flags. This local
    // bool lets the guide share the table, and the loop turns it into "YES" or "NO".
    bool guide = false;
    const Refusal refusals[] = {{"guide", &guide},
                                {"bonus road", &Modules::useBonus},
                                {"trampoline", &Modules::useJumper},
                                {"jetpack", &Modules::useRocket},
                                {"hoverbike", &Modules::useCable}};
    // Each flag is cleared again at the end of its pass, so every refusal comes from one condition
    // alone.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        *r.flag = true;
        Modules::gameGuide = guide ? "YES" : "NO";
        hero->MoveLeft(true);
        EXPECT_FALSE(hero->mesStartMove);
        EXPECT_EQ(hero->addMoreMove, 0); // refused, not queued
        // A move that was let through would have set -2 here, as it does in ordinary play.
        EXPECT_EQ(hero->numberLaneNew, -1);
        *r.flag = false;
    }
    // Moving back towards the middle stays allowed during the guide.
    Modules::gameGuide = "YES";
    // Step 1 is the one that waits for a right swipe, so the allowed move also takes the guide on
    // to step 2.
    Modules::stepGuide = 1;
    hero->MoveRight(false);
    EXPECT_TRUE(hero->mesStartMove);
    EXPECT_EQ(Modules::stepGuide, 2);
}

TEST_F(HeroFixture, OutsideTheGuideAMoveBeyondTheEdgeIsPushedBackByTheWall) {
    Modules::distanceEnemy = 2; // the pursuer has dropped back: the bump is a stumble, not a catch
    hero->MoveLeft(false);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    hero->MoveLeft(false);
    EXPECT_EQ(hero->numberLaneNew, -2); // not clamped: the side wall stops it
    // The bump and the return are awaited in turn. Waiting for mesStartBack first makes sure that
    // doneBackHero is read after the wall was hit and not before.
    ASSERT_GE(FramesUntil([&] { return hero->mesStartBack; }, 120), 0);
    ASSERT_GE(FramesUntil([&] { return hero->doneBackHero; }, 120), 0);
    world.Frames(10);
    EXPECT_NEAR(Position().x, -5.0f, 1e-4f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1); // the bump brought the pursuer closer
}

// The steps run left, right, up, down, numbered from 0. A command that does not match the current
// step still moves the hero but leaves stepGuide as it was.
TEST_F(HeroFixture, GuideAdvancesOnlyOnTheCommandOfItsStep) {
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    hero->MoveRight(false); // step 0 wants a left swipe
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_TRUE(hero->mesStartMove); // the command still acts
    // The move must end first, because a swipe given in flight with false is lost and could not
    // carry out its step.
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    hero->MoveLeft(false);
    EXPECT_EQ(Modules::stepGuide, 1);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    hero->MoveRight(false);
    EXPECT_EQ(Modules::stepGuide, 2);
}

// All three commands ask for queueing, so the check of addMoreMove also proves that nothing is
// stored for later.
TEST_F(HeroFixture, CommandsOutsidePlayDoNothing) {
    Modules::statusGame = StatusGame::over;
    hero->MoveLeft(true);
    hero->MoveUp(true);
    hero->MoveDown(true);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_FALSE(hero->isDown);
    EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroFixture, RestartPutsTheHeroInTheMiddleLaneAndSchedulesTheRecovery) {
    hero->MoveRight(false);
    // Three frames of a move that takes about ten leave the hero between the lanes, so the restart
    // has to break off a running move.
    world.Frames(3);
    hero->addMoreMove = 3;
    hero->ReStart();
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    // Delayed calls are looked up by method name, so renaming either method means changing these
    // strings too.
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    EXPECT_TRUE(hero->IsInvoking("CheckCeintBlock"));

    // The pursuer drops back one level after timeFarEnemy seconds and never beyond far.
    Modules::distanceEnemy = 1;
    // The extra 0.1 s carries the clock past the moment the call is due. Level 2 is the farthest,
    // which is why the direct call below changes nothing.
    world.Seconds(Modules::timeFarEnemy + 0.1);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    hero->UpdateFarEnemy();
    EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST_F(HeroFixture, StopFreezesTheHeroAndCancelsItsCalls) {
    hero->SetStopGame();
    EXPECT_EQ(Modules::statusGame, StatusGame::stop);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::idleMenu);
    // Without a name the question covers every pending call of the hero, not just the two that a
    // restart schedules.
    EXPECT_FALSE(hero->IsInvoking());
    hero->MoveLeft(false); // not play: refused
    world.Frames(30);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
}

} // namespace

namespace {

// The angle read after each command belongs to the step that follows: 180 after the left swipe,
// 270 after the right one and 90 after the jump. The last command leads to step 4, which has no
// arrow.
TEST_F(HeroFixture, GuidePanelArrowTurnsWithEachStepAndHidesAtTheLast) {
    engine::GameObject& panel = world.world().CreateObject("PanelGameGuide");
    world.world().CreateObject("TextGuide", &panel).AddComponent<engine::Label>();
    engine::GameObject& arrow = world.world().CreateObject("ArrowGuide", &panel);
    Modules::panelGameGuide = &panel;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    hero->MoveLeft(false);
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, 180.0f, 1e-3f);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    hero->MoveRight(false);
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, 270.0f, 1e-3f);
    ASSERT_GE(FramesUntil([&] { return hero->doneMoveLeftRight; }), 0);
    hero->MoveUp(false);
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, 90.0f, 1e-3f);
    // No wait is needed here, unlike between the lane changes: the down command counts for the
    // guide even though the jump has just begun.
    hero->MoveDown(false);
    EXPECT_EQ(Modules::stepGuide, 4);
    EXPECT_FALSE(arrow.activeSelf());
}

TEST_F(HeroFixture, JumpsSetTheCameraFollowAndLandingsResetIt) {
    CameraController& camera = world.AddCamera();
    world.Frames(1);
    hero->MoveUp(false);
    EXPECT_FLOAT_EQ(camera.timeFollow, 1.0f); // an ordinary jump eases the camera's climb
    // A landing is checkFalling going from true to false. Waiting only for false could succeed at
    // once, before the hero has begun to fall.
    ASSERT_GE(FramesUntil([&] { return hero->checkFalling; }), 0);
    ASSERT_GE(FramesUntil([&] { return !hero->checkFalling; }), 0);
    EXPECT_FLOAT_EQ(camera.timeFollow, camera.originTimeFollow);

    Modules::useRocket = true;
    hero->JumpHero();
    world.Frames(30);
    // Climbing in a flight the follow time grows with the height.
    EXPECT_NEAR(camera.timeFollow, 0.02f * hero->transform().position().y, 1e-4f);
}

} // namespace

namespace {

TEST(HeroDisplayCopy, DropsItsBodyAndBoxAndDoesNothingPerFrame) {
    TestWorld world;
    world.AddGround(-10.0f, 10.0f);
    HeroController& copy = world.AddHero();
    world.Frames(1);
    copy.SetupShowMenu(1);
    world.Frames(1); // destruction happens at the end of the frame
    EXPECT_EQ(copy.body(), nullptr);
    EXPECT_FALSE(copy.myCollider);
    // With the game in play, the calls below can only be ignored because this hero is a display
    // copy, not because of the game status.
    Modules::statusGame = StatusGame::play;
    // The spot is off the middle lane and above the ground, so a fall, a restart or a lane change
    // would each show up in the exact comparison below.
    copy.transform().setPosition({3.0f, 2.0f, 0.0f});
    copy.ReStart(); // skipped by a display copy
    copy.MoveLeft(false);
    world.Frames(30);
    EXPECT_EQ(copy.transform().position(), glm::vec3(3.0f, 2.0f, 0.0f));
    // Menu poses still play and report their time.
    EXPECT_GT(copy.CallAniMenu(copy.aniIdleMenu, 1.0f, true), 0.0f);
}

} // namespace
