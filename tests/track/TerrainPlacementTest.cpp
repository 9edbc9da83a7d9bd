// Laying pieces: where they stand, which slot comes next, the tutorial loop, substitutes and the replay
// queue.
#include "TrackFixture.h"

#include <algorithm>
#include <set>

namespace {

using CodeList = std::vector<std::string>;

TEST_F(TrackTest, TheFirstPieceStandsAtZeroAndTheOthersTouchItEndToEndAhead) {
    Build();
    track->ResetTerrain();

    EXPECT_EQ(Codes(), (CodeList{"A", "B", "C", "D"}));
    // Lengths 10, 20, 5, 15: each centre half of both lengths past the previous one.
    const std::vector<float> zs = Zs();
    ASSERT_EQ(zs.size(), 4u);
    EXPECT_FLOAT_EQ(zs[0], 0.0f);
    EXPECT_FLOAT_EQ(zs[1], 15.0f);
    EXPECT_FLOAT_EQ(zs[2], 27.5f);
    EXPECT_FLOAT_EQ(zs[3], 37.5f);
    for (const auto& piece : track->listShowTerrain) {
        EXPECT_TRUE(piece->activeSelf());
        EXPECT_EQ(piece->transform().localPosition().x, 0.0f);
        EXPECT_EQ(piece->transform().localPosition().y, 0.0f);
    }
    // The piece under the runner is reset at once, the ones ahead over the next frames.
    EXPECT_FALSE(Info(track->listShowTerrain[0]).startReset);
    EXPECT_TRUE(Info(track->listShowTerrain[1]).startReset);
    EXPECT_EQ(track->runCodeTerrain, 4);

    // Laid while running, pieces keep touching.
    const CodeList laid = PlayPlacements(5);
    EXPECT_EQ(laid, (CodeList{"E", "F", "A", "B", "C"})) << "after the last slot the sequence starts again";
    ExpectTouching();
}

TEST_F(TrackTest, TheTrackResumesFromTheSavedSceneSlotAndPosition) {
    Build();
    Modules::indexTypeTerrain = 0;
    Modules::indexRunTerrain = 4;
    Modules::pointRunTerrain = -7.5f;
    track->ResetTerrain();

    EXPECT_EQ(Codes(), (CodeList{"E", "F", "A", "B"})) << "the sequence wraps after slot 5";
    EXPECT_FLOAT_EQ(Zs()[0], -7.5f);
    ExpectTouching();
    EXPECT_EQ(track->runCodeTerrain, 2);
}

TEST_F(TrackTest, ASavedSceneTheContentNoLongerHasStartsTheFirstNormalScene) {
    Build();
    Modules::indexTypeTerrain = 9;
    Modules::indexRunTerrain = 3;
    Modules::pointRunTerrain = 4.0f;
    track->ResetTerrain();

    EXPECT_EQ(track->indexScenesNow, 0);
    EXPECT_EQ(Codes(), (CodeList{"A", "B", "C", "D"}));
    EXPECT_FLOAT_EQ(Zs()[0], 0.0f);
}

TEST_F(TrackTest, TheTutorialUsesOnlyTheFirstSlotsOverAndOver) {
    Build();
    Modules::gameGuide = "YES";
    track->ResetTerrain();

    const CodeList laid = PlayPlacements(9);
    EXPECT_EQ(laid, (CodeList{"A", "B", "C", "D", "A", "B", "C", "D", "A"}));
    ExpectTouching();
    EXPECT_EQ(Modules::scorePlayer, 0.0f) << "the tutorial scores nothing";
}

TEST_F(TrackTest, OnTheBonusRoadTheTrackEndsWithItsSequence) {
    Build();
    track->ResetTerrain();
    Modules::useBonus = true;
    track->runCodeTerrain = 6;

    track->AddNewTerrain(true);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
    EXPECT_EQ(track->runCodeTerrain, 6);
}

// --- substitutes -----------------------------------------------------------------------------------------

// Slot 0 ("A") may be replaced by "S", which stands at slot 5, outside the window of slots about to come.
std::vector<PieceType> SubstituteTypes(int percent) {
    return {{"A", 10.0f, true, {"S"}, percent},
            {"B", 10.0f},
            {"C", 10.0f},
            {"D", 10.0f},
            {"E", 10.0f},
            {"S", 6.0f}};
}
const std::vector<std::vector<std::string>> kSubstituteScenes = {
    {"A", "B", "C", "D", "E", "S", "B", "C", "D"}, {"B", "C", "D", "E", "B", "C"}, {"E", "D", "C", "B"}};

struct SubstituteCase {
    const char* name;
    int percent;
    const char* expected; // what slot 0 shows every time it comes up
};
void PrintTo(const SubstituteCase& c, std::ostream* os) {
    *os << c.name;
}

class SubstituteTest : public TrackTest, public ::testing::WithParamInterface<SubstituteCase> {};

TEST_P(SubstituteTest, ASlotIsReplacedAsOftenAsItsChanceSays) {
    const SubstituteCase& c = GetParam();
    Build(SubstituteTypes(c.percent), kSubstituteScenes);
    Modules::indexRunTerrain = 1; // slot 0 first comes up while running
    track->ResetTerrain();

    // Ten times round the sequence: slot 0 comes up ten times.
    const CodeList laid = PlayPlacements(9 * 10);
    int slotZeroSeen = 0;
    for (std::size_t k = 0; k < laid.size(); ++k) {
        const std::size_t slot = (k + 5) % 9; // slots 5, 6, 7, 8, 0, 1 …
        if (slot != 0) continue;
        ++slotZeroSeen;
        EXPECT_EQ(laid[k], c.expected) << "placement " << k;
    }
    EXPECT_EQ(slotZeroSeen, 10);
    ExpectTouching();
}

INSTANTIATE_TEST_SUITE_P(Chances, SubstituteTest,
                         ::testing::Values(SubstituteCase{"Never", 0, "A"},
                                           SubstituteCase{"Always", 100, "S"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackTest, ASubstituteIsTakenOnlyFromAFreeInstanceOutsideTheWindowAhead) {
    // Slot 3 ("A") wants "S"; the only "S" stands at slot 4, right ahead of it.
    Build({{"A", 10.0f, true, {"S"}, 100}, {"B", 10.0f}, {"C", 10.0f}, {"S", 6.0f}},
          {{"B", "C", "B", "A", "S", "C", "B", "C"}, {"B", "C", "B", "C"}, {"B", "C", "B", "C"}});
    track->ResetTerrain();
    EXPECT_EQ(Codes(), (CodeList{"B", "C", "B", "A"}))
        << "the slot's own piece, since slot 4 may come up soon";
}

TEST_F(TrackTest, TheWindowAheadWrapsPastTheEndOfTheSequence) {
    // Slot 4 ("A") wants "S", which stands only at slot 0: that slot comes up two placements later, so
    // its piece must stay free. Laying it at slot 4 would lay it twice.
    Build({{"A", 10.0f, true, {"S"}, 100}, {"B", 10.0f}, {"C", 10.0f}, {"S", 6.0f}},
          {{"S", "B", "C", "B", "A", "C"}, {"B", "C", "B", "C"}, {"B", "C", "B", "C"}});
    Modules::indexRunTerrain = 2;
    track->ResetTerrain();
    EXPECT_EQ(Codes(), (CodeList{"C", "B", "A", "C"}));

    const CodeList laid = PlayPlacements(6);
    EXPECT_EQ(laid, (CodeList{"S", "B", "C", "B", "A", "C"}));
    std::set<engine::GameObject*> distinct;
    for (const auto& piece : track->listShowTerrain)
        distinct.insert(piece.get());
    EXPECT_EQ(distinct.size(), track->listShowTerrain.size()) << "no piece is on the track twice";
    ExpectTouching();
}

TEST_F(TrackTest, TheReplayQueueIsConsumedOneCodePerPlacementMatchOrNot) {
    Build(SubstituteTypes(0), kSubstituteScenes);
    // Slot 0 replays "S" (a substitute of "A"); slot 1 is asked for "S" too, which is not one of its
    // substitutes, so it keeps its own piece; the queue still loses the code.
    Modules::listCodeTerrain = "S;S;Q";
    track->ResetTerrain();

    EXPECT_EQ(Codes(), (CodeList{"S", "B", "C", "D"}));
    EXPECT_EQ(track->listCodeTerrain, "");
    EXPECT_EQ(track->listShowTerrain[0].get(), &Slot(0, 5)) << "the free S outside the window";
    ExpectTouching();
}

} // namespace
