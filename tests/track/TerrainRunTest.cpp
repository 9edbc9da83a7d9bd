// The streamer during a run: the track sliding and recycling, when it may move, the crash slide, the
// distance score, the speed ramp, the bonus scene and switching scenes.
#include "platform/ui/Label.h"
#include "TrackFixture.h"

namespace {

using CodeList = std::vector<std::string>;

// Each test starts in play with scene 0 laid from slot 0: A, B, C, D, with slot 4 next. The status
// is set last, after the track has been laid.
class RunTest : public TrackTest {
protected:
    void SetUp() override {
        Build();
        track->ResetTerrain();
        Modules::statusGame = StatusGame::play;
    }
    // How far the track should move in one frame with the present settings. Read it before
    // stepping the world, since the factors are live values that a test or the speed ramp may
    // change.
    float FrameDistance() const {
        return track->numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * world.frameTime();
    }
};

TEST_F(RunTest, EveryPieceSlidesTowardsTheRunnerByTheDistanceOfTheFrame) {
    // A factor other than 1, so that leaving it out of the distance would show.
    Modules::speedAddMoreUse = 2.0f;
    const std::vector<float> before = Zs();
    const float d = FrameDistance();
    world.Frames(1);
    const std::vector<float> after = Zs();
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(after[k], before[k] - d, 1e-4f);
}

TEST_F(RunTest, AtMostOnePieceIsRecycledAFrameOnceItsFarEndIsFarEnoughBehind) {
    // Piece 0 ("A", length 10) goes at -5 - 15 = -20; at this speed piece 1 is then also due soon.
    engine::GameObject* oldest = track->listShowTerrain[0].get();
    // With this factor at 1, numEditSpeed divided by the 60 frames of a second is the distance per
    // frame, which makes the numbers below easy to set.
    Modules::speedGame = 1.0f;
    track->numEditSpeed = 60.0f * 19.5f; // one frame brings it to -19.5
    world.Frames(1);
    EXPECT_EQ(track->listShowTerrain[0].get(), oldest) << "-19.5 is not yet behind -20";

    // After this frame A stands at -59.5, B at -44.5, C at -32 and D at -22. Their limits, half
    // the length plus 15 behind zero, are -20, -25, -17.5 and -22.5, so A, B and C are due
    // together, yet only A may go.
    track->numEditSpeed = 60.0f * 40.0f; // every piece but the last is now far enough behind
    world.Frames(1);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
    EXPECT_FALSE(oldest->activeSelf());
    EXPECT_EQ(Codes(), (CodeList{"B", "C", "D", "E"})) << "one piece out, one in";
    // B was already overdue and leaves now; the backlog is worked off one piece a frame.
    world.Frames(1);
    EXPECT_EQ(Codes(), (CodeList{"C", "D", "E", "F"}));
    ExpectTouching();
}

// One combination of game status, bonus backdrop and hero position, with whether the track should
// move under it.
struct MoveCase {
    const char* name;
    StatusGame status;
    bool backdropShown;
    bool downOnTheRoad;
    bool moves;
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveTest : public RunTest, public ::testing::WithParamInterface<MoveCase> {};

// Two conditions must hold together: the status is play or bonusEffect, and the backdrop is either
// hidden or the hero is already down on the road. The backdrop blocks the track in play too.
TEST_P(MoveTest, TheTrackMovesOnlyInPlayOrOnTheBonusRoad) {
    const MoveCase& c = GetParam();
    engine::GameObject& backdrop = world.world().CreateObject("BGEffectBonus");
    backdrop.SetActive(c.backdropShown);
    Modules::panelBGEffectBonus = &backdrop;
    Modules::runAffterDownBonus = c.downOnTheRoad;
    Modules::statusGame = c.status;
    const float before = Zs()[0];
    world.Frames(1);
    // Moving means a smaller z, as pieces slide towards and past the runner. The score is tied to
    // the same condition, so a standing track must not earn anything.
    EXPECT_EQ(Zs()[0] < before, c.moves);
    EXPECT_EQ(Modules::scorePlayer > 0.0f, c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, MoveTest,
    ::testing::Values(MoveCase{"Play", StatusGame::play, false, false, true},
                      MoveCase{"BonusRoad", StatusGame::bonusEffect, false, false, true},
                      MoveCase{"Menu", StatusGame::menu, false, false, false},
                      MoveCase{"Opening", StatusGame::start, false, false, false},
                      MoveCase{"Balloon", StatusGame::flyScene, false, false, false},
                      MoveCase{"Stopped", StatusGame::stop, false, false, false},
                      MoveCase{"BackdropUp", StatusGame::bonusEffect, true, false, false},
                      MoveCase{"BackdropUpHeroDown", StatusGame::bonusEffect, true, true, true},
                      MoveCase{"BackdropUpInPlay", StatusGame::play, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The slide goes the other way from running: z grows by speedEffect each frame, measured from the
// position noted in the first frame.
TEST_F(RunTest, AfterACrashTheTrackSlidesBackAFixedDistanceAFrameThenStops) {
    Modules::statusGame = StatusGame::over;
    const float start = Zs()[0];
    world.Frames(1);
    EXPECT_TRUE(Modules::getPointFirst);
    // The start is noted before the first step is added, so that step already counts towards the
    // limit of 3.
    EXPECT_FLOAT_EQ(track->pointFirst, start);
    EXPECT_FLOAT_EQ(Zs()[0], start + track->speedEffect) << "not scaled by the frame time";

    // 3 / 0.25: twelve frames reach exactly 3 further, the thirteenth passes it and ends the slide.
    world.Frames(11);
    // Twelve steps of 0.25 give exactly 3, and the slide ends only beyond the limit, so it is
    // still going on here.
    EXPECT_FALSE(Modules::runGameOverEffect);
    world.Frames(1);
    EXPECT_TRUE(Modules::runGameOverEffect);
    const float end = Zs()[0];
    // The step that passes the limit is kept and not taken back: 13 * 0.25 puts the track 3.25
    // from its start.
    EXPECT_FLOAT_EQ(end, start + 13 * track->speedEffect);
    world.Frames(5);
    EXPECT_FLOAT_EQ(Zs()[0], end);
    EXPECT_EQ(Modules::scorePlayer, 0.0f);
    ExpectTouching();
}

// Three factors: the distance of the frame, pointBySpeed (2) and xPointPlayer (3), so one frame
// adds six times the distance.
TEST_F(RunTest, TheScoreGrowsWithTheDistanceTimesTheMultiplier) {
    Modules::xPointPlayer = 3;
    track->pointBySpeed = 2.0f;
    const float d = FrameDistance();
    world.Frames(1);
    EXPECT_NEAR(Modules::scorePlayer, d * 2.0f * 3.0f, 1e-5f);
}

struct ScoreCase {
    float score;
    const char* shown;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.shown; }

class ScoreLabelTest : public RunTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreLabelTest, TheScoreShowsRoundedAndPaddedToSevenDigits) {
    engine::Label& label = world.world().CreateObject("TextScorePlay").AddComponent<engine::Label>();
    Modules::textScorePlay = &label;
    // The status stays play, so the label is still refreshed while the distance, and with it the
    // gain, is zero.
    Modules::speedAddMoreUse = 0.0f; // standing still: the score does not change
    Modules::scorePlayer = GetParam().score;
    world.Frames(1);
    EXPECT_EQ(label.text, GetParam().shown);
}

// Halves go to the even neighbour: 122.5 shows as 122 but 123.5 as 124. Seven digits is a minimum
// width, so an eight-digit score is shown in full.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreLabelTest,
                         ::testing::Values(ScoreCase{0.0f, "0000000"}, ScoreCase{123.0f, "0000123"},
                                           ScoreCase{122.5f, "0000122"}, ScoreCase{123.5f, "0000124"},
                                           ScoreCase{9999999.0f, "9999999"},
                                           ScoreCase{12345678.0f, "12345678"}));

// The ramp ticks every three seconds whatever the status; outside play a tick changes nothing but
// the timer stays alive.
TEST_F(RunTest, TheSpeedRampStepsOnlyInPlayOvershootsOnceAndIsThenClamped) {
    const float step = track->stepSpeedMove;
    Modules::statusGame = StatusGame::menu;
    const float start = Modules::speedGame;
    // The extra 0.05 seconds keeps the checks clear of the tick itself, so each later stretch of
    // three seconds contains exactly one.
    world.Seconds(3.05);
    EXPECT_EQ(Modules::speedGame, start) << "no step outside play";
    EXPECT_TRUE(track->IsInvoking(TerrainController::kUpdateSpeedMapMethod));

    Modules::statusGame = StatusGame::play;
    world.Seconds(3.0);
    EXPECT_FLOAT_EQ(Modules::speedGame, start + step);
    world.Seconds(3.0);
    EXPECT_FLOAT_EQ(Modules::speedGame, start + 2 * step);

    // Half a step below the top, the speed still counts as under the maximum, so a full step is
    // added and it ends half a step above. The next tick finds it over the top, clamps it and
    // cancels the timer.
    Modules::speedGame = Modules::maxSpeedGame - step / 2;
    world.Seconds(3.0);
    EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame + step / 2) << "one step past the top";
    world.Seconds(3.0);
    EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame);
    EXPECT_FALSE(track->IsInvoking(TerrainController::kUpdateSpeedMapMethod)) << "the ramp is over";
    world.Seconds(6.0);
    EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame);

    track->ResetTerrain();
    EXPECT_TRUE(track->IsInvoking(TerrainController::kUpdateSpeedMapMethod)) << "a new run ramps again";
}

// --- the bonus scene -------------------------------------------------------------------------------------

TEST_F(RunTest, TheBonusSceneIsLaidBackwardsFromItsLastSlotAndStandsStillBeforeItsRunIn) {
    engine::GameObject& city = world.world().CreateObject("FakeCity");
    Modules::panelFakeCity = &city;
    Modules::speedGame = 1.2f;
    track->SetBonusScene();

    EXPECT_FALSE(city.activeSelf());
    EXPECT_EQ(track->indexScenesNow, 2);
    EXPECT_EQ(track->oldIndexScenesNow, 0);
    EXPECT_EQ(track->runFront, -1);
    EXPECT_EQ(track->maxShowTerrainFront, 5);
    EXPECT_EQ(track->maxShowTerrainBack, 5);
    // The running speed is put aside here, because the run-in drives speedGame itself and the turn
    // forward needs the old value back.
    EXPECT_FLOAT_EQ(track->oldSpeedGame, 1.2f);
    // Slots 6, 5, 4, 3, 2 of "X Y X Y X Y X": the first at 0, each behind the one before.
    EXPECT_EQ(Codes(), (CodeList{"X", "Y", "X", "Y", "X"}));
    // The codes X and Y repeat through the sequence, so comparing the instances is what proves
    // which slots were used.
    EXPECT_EQ(track->listShowTerrain[0].get(), &Slot(2, 6));
    EXPECT_EQ(track->listShowTerrain[4].get(), &Slot(2, 2));
    EXPECT_FLOAT_EQ(Zs()[0], 0.0f);
    EXPECT_FLOAT_EQ(Zs()[1], -7.0f);
    ExpectTouching();
    // Slots are counted down while runFront is -1: after 6 to 2 the next one to lay is 1.
    EXPECT_EQ(track->runCodeTerrain, 1);

    // The run-in: still for timeShowChest seconds, then 0.75 more every quarter second, up to 10.5.
    Modules::statusGame = StatusGame::menu; // keep the track standing to watch the ramp alone
    // Collects each new speed in order, starting with the standstill value of 0. Fourteen steps of
    // 0.75 lead to 10.5, which makes the 15 entries expected below.
    std::vector<float> speeds{Modules::speedGame};
    for (int frame = 0; frame < 60 * 6; ++frame) {
        world.Frames(1);
        if (Modules::speedGame != speeds.back()) speeds.push_back(Modules::speedGame);
    }
    ASSERT_EQ(speeds.size(), 15u);
    for (std::size_t k = 0; k < speeds.size(); ++k)
        EXPECT_FLOAT_EQ(speeds[k], 0.75f * static_cast<float>(k));
    EXPECT_FALSE(track->IsInvoking(TerrainController::kUpdateSpeedBackMethod));
}

TEST_F(RunTest, TheBonusSceneTurnsForwardAtSlotMinusOneAndRunsOnThroughItsSequence) {
    // Has to be set before SetBonusScene, which remembers it for the turn.
    Modules::speedGame = 1.2f;
    track->SetBonusScene();
    Modules::statusGame = StatusGame::bonusEffect;
    // With this set the sequence does not wrap, so the track can run out at the end of the test.
    Modules::useBonus = true;

    // Running backwards scores nothing; the run-in lays slots 1 and 0, then turns round.
    ASSERT_TRUE(world.runner().Until([&] { return track->runFront == 1; }, 60 * 20));
    EXPECT_EQ(Modules::scorePlayer, 0.0f);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f) << "back to the speed before the bonus scene";
    EXPECT_FALSE(track->IsInvoking(TerrainController::kUpdateSpeedBackMethod));
    // The pieces now run from slot 0 upwards; the one just laid is the slot after them.
    ASSERT_EQ(track->listShowTerrain.size(), 5u);
    // Slots 6 and 5 have been recycled for 1 and 0, leaving 4, 3, 2, 1, 0 in the order of laying.
    // The turn reverses the list, so that index 0 is again the oldest piece for running forward.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(track->listShowTerrain[static_cast<std::size_t>(k)].get(), &Slot(2, k));
    EXPECT_EQ(track->runCodeTerrain, 5);
    ExpectTouching();

    // Forward again: it scores, lays slots 5 and 6, and then nothing more on the bonus road.
    const CodeList laid = PlayPlacements(2, 30.0f);
    EXPECT_EQ(laid, (CodeList{"Y", "X"}));
    EXPECT_GT(Modules::scorePlayer, 0.0f);
    Modules::statusGame = StatusGame::bonusEffect;
    world.Frames(600);
    // Slot 6 is the last, so 7 means the sequence is used up. Pieces still drop off behind the
    // runner without a replacement, so the list shrinks below five.
    EXPECT_EQ(track->runCodeTerrain, 7);
    EXPECT_LT(track->listShowTerrain.size(), 5u);
}

// --- switching scenes ------------------------------------------------------------------------------------

TEST_F(RunTest, ANewSceneIsAnotherNormalSceneLaidFromZero) {
    engine::GameObject& city = world.world().CreateObject("FakeCity");
    city.SetActive(false);
    Modules::panelFakeCity = &city;
    // A copy, because the switch refills listShowTerrain and the old pieces must still be
    // reachable to check that they were hidden.
    const std::vector<engine::Handle<engine::GameObject>> before = track->listShowTerrain;
    track->runCodeTerrain = 5;

    // With -1 the track picks a normal scene other than the present one.
    track->SetNewScene(-1);
    EXPECT_TRUE(city.activeSelf());
    EXPECT_EQ(track->indexScenesNow, 1) << "the only normal scene that differs from scene 0";
    for (const auto& piece : before)
        EXPECT_FALSE(piece->activeSelf());
    EXPECT_EQ(Codes(), (CodeList{"H", "G", "H", "G"})) << "the slot is kept: 5, then from the start";
    EXPECT_FLOAT_EQ(Zs()[0], 0.0f);
    ExpectTouching();

    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
}

// Scene 1 is chosen first so that returning to it can't be confused with falling back to scene 0.
TEST_F(RunTest, AfterTheBonusSceneTheTrackReturnsToTheSceneBeforeIt) {
    track->SetNewScene(1);
    track->SetBonusScene();
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 1);
    // The remembered scene is used up by the return, so a later switch picks freely again.
    EXPECT_EQ(track->oldIndexScenesNow, -1);
    EXPECT_EQ(track->runFront, 1);
    // The bonus scene had set the direction to -1 and the piece count to 5; both must go back to
    // their normal values or the normal scene would be laid backwards.
    EXPECT_EQ(track->maxShowTerrainFront, 4);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
    ExpectTouching();
}

TEST_F(RunTest, WithNoOtherNormalSceneTheTrackStaysInItsScene) {
    // The present scene is now the sole candidate, so there is nothing to switch to, and the track
    // must still end up with its four pieces.
    track->listIndexScenesNormal = {0};
    track->SetNewScene(-1);
    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
}

TEST_F(RunTest, ASceneSwitchDuringTheRunInStartsForwardWithoutTurningRound) {
    track->SetBonusScene();
    // At -1 the next placement would turn the track round. The scene switch has to drop that
    // pending turn, or the new scene would be reversed and startBonusRoad set.
    track->runCodeTerrain = -1; // the run-in has just laid slot 0
    track->SetNewScene(1);
    EXPECT_FALSE(Modules::startBonusRoad);
    EXPECT_EQ(track->runFront, 1);
    // The remembered scene takes precedence over the 1 passed in.
    EXPECT_EQ(track->indexScenesNow, 0) << "back to the scene before the bonus scene";
    // A slot of -1 can't be kept as SetNewScene keeps slot 5 elsewhere, so laying starts from slot
    // 0.
    EXPECT_EQ(Codes(), (CodeList{"A", "B", "C", "D"}));
}

} // namespace
