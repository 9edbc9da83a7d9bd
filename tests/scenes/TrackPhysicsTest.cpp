// The real hero on the built pieces, the track sliding towards it as the streamer moves it: what the
// passage planner assumes of ramps, roofs, barriers and bars holds for the hero's body and its contact
// handling.
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/contacts/BarrierController.h"
#include "run/hero/HeroController.h"
#include "scenes/track/TrackLayout.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/TerrainInformation.h"
#include "TrackBench.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

enum class Act { jump, roll, left, right };

// An action taken when a point of the piece (its own z) is `lead` seconds away from the hero.
struct Step {
    float pieceZ;
    float lead;
    Act act;
};

struct RunCase {
    const char* name;
    const char* code; // the piece the hero runs through
    int lane;
    std::vector<Step> steps;
    bool survives;
    bool onRoof; // the hero is up on a train roof at some point
};

void Do(HeroController& hero, Act act) {
    switch (act) {
    case Act::jump:
        hero.MoveUp(false);
        break;
    case Act::roll:
        hero.MoveDown(false);
        break;
    case Act::left:
        hero.MoveLeft(false);
        break;
    case Act::right:
        hero.MoveRight(false);
        break;
    }
}

class TrackPhysicsTest : public ::testing::TestWithParam<std::tuple<RunCase, float>> {};

TEST_P(TrackPhysicsTest, TheHeroMeetsThePieceAsPlanned) {
    const auto& [c, speedGame] = GetParam();
    TrackBench bench;
    TestWorld& world = bench.world();
    // Open street under the hero, then the piece.
    const float first = bench.Length("S00");
    engine::GameObject& street = bench.Lay("S00", 0, 0.0f);
    bench.Arrange(street, {}, true); // nothing in the way on the run-up
    engine::GameObject& piece = bench.Lay(c.code, 0, 0.5f * first + 0.5f * bench.Length(c.code));
    HeroController& hero = world.AddHero();
    Modules::gameGuide = "NO";
    Modules::speedGame = speedGame;
    world.StartRun();
    world.Settle();
    for (int lane = 0; lane != c.lane; lane += c.lane > 0 ? 1 : -1) {
        Do(hero, c.lane > 0 ? Act::right : Act::left);
        world.Settle();
    }
    // The obstacles are placed as the streamer places them during a run: oncoming trains start driving.
    for (BarrierController* barrier : piece.GetComponentsInChildren<BarrierController>())
        barrier->CallStart();

    const float speed = TrackTuning::TrackSpeed(speedGame);
    const float step = speed * world.frameTime();
    std::size_t next = 0;
    float highest = 0.0f;
    const float end = -0.5f * bench.Length(c.code) - 5.0f;
    while (piece.transform().position().z > end && Modules::statusGame == StatusGame::play) {
        while (next < c.steps.size() &&
               piece.transform().position().z + c.steps[next].pieceZ <= c.steps[next].lead * speed)
            Do(hero, c.steps[next++].act);
        world.Frames(1);
        // The streamer slides the track after everyone else has moved.
        for (engine::GameObject* laid : {&street, &piece})
            laid->transform().Translate({0.0f, 0.0f, -step});
        highest = std::max(highest, hero.transform().position().y);
    }
    EXPECT_EQ(Modules::statusGame == StatusGame::play, c.survives) << "highest " << highest;
    if (c.onRoof) {
        EXPECT_GE(highest, track_layout::kTrainHeight - 0.1f);
    }
    if (!c.survives) return;
    EXPECT_EQ(next, c.steps.size()) << "the piece passed before every step was taken";
    int lane = c.lane;
    for (const Step& s : c.steps)
        lane += s.act == Act::right ? 1 : s.act == Act::left ? -1 : 0;
    EXPECT_NEAR(hero.transform().position().x, static_cast<float>(lane) * track_layout::kLaneWidth, 0.05f);
}

// B04 has a low barrier at z = 0 in every lane, B05 a high bar at z = 0 in every lane, T01 a parked train
// in the middle lane from z = -14, T03 a ramp from z = -32 up to a train in the middle lane, T06 a ramp up
// to a train on the right (0 .. 20) and trains in the middle (8 .. 28) and on the left (14 .. 34), T04 a
// ramp from z = -24 up to a train in the middle and trains left (-4 .. 36) and right (4 .. 24), M01 an
// oncoming train on the left from z = 6.
const RunCase kRuns[] = {
    {"RampToTheRoofAndDown", "T03", 0, {}, true, true},
    {"IntoAParkedTrain", "T01", 0, {}, false, false},
    {"JumpOverALowBarrier", "B04", 0, {{0.0f, 0.3f, Act::jump}}, true, false},
    {"IntoALowBarrier", "B04", 0, {}, false, false},
    {"RollUnderAHighBar", "B05", 0, {{0.0f, 0.3f, Act::roll}}, true, false},
    {"IntoAHighBar", "B05", 0, {}, false, false},
    {"JumpIntoAHighBar", "B05", 0, {{0.0f, 0.3f, Act::jump}}, false, false},
    // clang-format off
    {"OverTheRoofsFromRightToLeft", "T06", 1, {{4.0f, 0.0f, Act::left}, {17.0f, 0.0f, Act::left}}, true, true},
    {"FromTheLeftOntoTheYardRamp", "T04", -1, {{-36.0f, 0.0f, Act::right}}, true, true},
    // clang-format on
    {"StayInFrontOfAnOncomingTrain", "M01", -1, {}, false, false},
    {"OutOfTheWayOfAnOncomingTrain", "M01", -1, {{-20.0f, 0.0f, Act::right}}, true, false},
};

INSTANTIATE_TEST_SUITE_P(Runs, TrackPhysicsTest,
                         ::testing::Combine(::testing::ValuesIn(kRuns),
                                            ::testing::Values(Modules::speedGameStart,
                                                              Modules::maxSpeedGame)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) > 1.0f ? "AtTopSpeed" : "AtStartSpeed");
                         });

} // namespace
