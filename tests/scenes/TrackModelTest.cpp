// The planner that the passage tests rely on tells passable from impassable: small pieces built with the
// game's own piece builder, each passable only with the option it is about.
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scenes/shapes/Palette.h"
#include "scenes/track/PieceBuilder.h"
#include "scenes/track/TrackTuning.h"
#include "TrackBench.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct ModelCase {
    const char* name;
    std::function<void(PieceBuilder&)> build;
    int lane;
    HeroRules rules;
    bool passable;
};

constexpr HeroRules kAll{};
constexpr HeroRules kNoRoll{true, true, false};
constexpr HeroRules kNoJump{true, false, true};
constexpr HeroRules kNoLaneChange{false, true, true};

void TrainsAcross(PieceBuilder& b) {
    for (int lane = -1; lane <= 1; ++lane)
        b.ParkedTrain(lane, -20.0f, 2, palette::trainRed);
}
void BarsAcross(PieceBuilder& b) {
    for (int lane = -1; lane <= 1; ++lane)
        b.HighBar(lane, 0.0f);
}
void LowAcross(PieceBuilder& b) {
    for (int lane = -1; lane <= 1; ++lane)
        b.LowBarrier(lane, 0.0f);
}
void RampOnly(PieceBuilder& b) {
    // Around z = 10 every lane is a train; the ramp in the middle starts at -16.
    b.RampTrain(0, -16.0f, 1, palette::trainBlue);
    b.ParkedTrain(-1, 4.0f, 1, palette::trainRed);
    b.ParkedTrain(1, 4.0f, 1, palette::trainRed);
}
void Oncoming(PieceBuilder& b) {
    b.MovingTrain(0, 6.0f, 1, palette::trainYellow, -0.2f);
}
void OncomingAndParked(PieceBuilder& b) {
    // An oncoming train on the left, a parked one on the right: the middle is the only way.
    b.MovingTrain(-1, 6.0f, 1, palette::trainYellow, -0.2f);
    b.ParkedTrain(1, -20.0f, 2, palette::trainBlue);
}

class TrackModelTest : public ::testing::TestWithParam<ModelCase> {
protected:
    static void SetUpTestSuite() {
        MeasureHeroMoves(Modules::speedGameStart);
        MeasureHeroMoves(Modules::maxSpeedGame);
    }
    TrackBench bench;
};

TEST_P(TrackModelTest, TellsWhetherTheHeroGetsThrough) {
    const ModelCase& c = GetParam();
    engine::GameObject& holder = bench.world().world().CreateObject("Fixtures");
    PieceBuilder builder(bench.world().world(), holder, "X00");
    c.build(builder);
    engine::GameObject& piece = builder.Finish();
    piece.SetActive(true);
    TrackBench::Arrange(piece, {});
    const float half = 0.5f * builder.length();
    const HeroMoves& box = MeasureHeroMoves(Modules::speedGameStart);
    const TrackModel model(SolidsOf({&piece}, bench.reach()), -half, half, box.halfWidth, box.halfDepth);
    for (const float speed : {Modules::speedGameStart, Modules::maxSpeedGame}) {
        std::string why;
        EXPECT_EQ(
            model.Passable(c.lane, MeasureHeroMoves(speed), TrackTuning::TrackSpeed(speed), c.rules, &why),
            c.passable)
            << "at run speed " << speed << ": " << why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, TrackModelTest,
    ::testing::Values(
        ModelCase{"TrainsAcrossStopEveryone", TrainsAcross, 0, kAll, false},
        ModelCase{"BarsAcrossAreRolledUnder", BarsAcross, 0, kAll, true},
        ModelCase{"BarsAcrossStopAHeroThatCannotRoll", BarsAcross, 0, kNoRoll, false},
        ModelCase{"LowBarriersAcrossAreJumped", LowAcross, 1, kAll, true},
        ModelCase{"LowBarriersAcrossStopAHeroThatCannotJump", LowAcross, 1, kNoJump, false},
        ModelCase{"TheRampIsTheWayOverTrainsAcross", RampOnly, 0, kNoLaneChange, true},
        ModelCase{"FromASideLaneTheRampIsReachedByALaneChange", RampOnly, -1, kAll, true},
        ModelCase{"FromASideLaneWithoutLaneChangeTrainsStopTheHero", RampOnly, -1, kNoLaneChange, false},
        ModelCase{"AnOncomingTrainTakesItsLane", Oncoming, 0, kNoLaneChange, false},
        ModelCase{"AnOncomingTrainIsDodged", Oncoming, 0, kAll, true},
        ModelCase{"OncomingAndParkedLeaveTheMiddle", OncomingAndParked, -1, kAll, true},
        ModelCase{"OncomingAndParkedStopASideLaneHero", OncomingAndParked, -1, kNoLaneChange, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OncomingReachTest, CoversWhatTheTrainDrivesBeforeItMeetsTheHero) {
    // A train driving 10 units a second (at run speed 1) against a track of 38.5 meets the hero after
    // rangeRunObj / 48.5 seconds, having driven 10 times that.
    const OncomingReach reach{38.5f, 0.02f};
    EXPECT_NEAR(reach.Sweep(-0.2f), Modules::rangeRunObj * 10.0f / 48.5f, 1e-3f);
    EXPECT_FLOAT_EQ(reach.Sweep(0.0f), 0.0f);
}

} // namespace
