// Where the next visit to the menu and the next run resume, and the replay of the last run's pieces.
#include "run/hero/HeroController.h"
#include "TrackFixture.h"

#include <cmath>

namespace {

using CodeList = std::vector<std::string>;

// "M" may carry the menu, "N" may not (a piece over a gap, say); both 10 long.
const std::vector<PieceType> kMenuTypes = {{"M", 10.0f, true}, {"N", 10.0f, false}};

struct SavePointCase {
    const char* name;
    CodeList sequence; // scene 0
    int savedSlot;
    float savedZ;
    int maxFront;
    bool tutorial;
    bool emptyTrack;
    glm::vec4 expected;
    const char* queue;
};
void PrintTo(const SavePointCase& c, std::ostream* os) {
    *os << c.name;
}

class SavePointTest : public TrackTest, public ::testing::WithParamInterface<SavePointCase> {};

TEST_P(SavePointTest, TheSavePointFollowsWhatStandsUnderTheRunner) {
    const SavePointCase& c = GetParam();
    Build(kMenuTypes, {c.sequence, {"M", "M", "M", "M"}, {"M", "M", "M", "M"}},
          [&](TerrainController& t) { t.maxShowTerrainFront = c.maxFront; });
    Modules::gameGuide = c.tutorial ? "YES" : "NO";
    Modules::indexRunTerrain = c.savedSlot;
    Modules::pointRunTerrain = c.savedZ;
    track->ResetTerrain();
    if (c.emptyTrack) track->listShowTerrain.clear();

    const glm::vec4 point = track->GetPointRunTerrain();
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(point[k], c.expected[k]) << "component " << k;
    EXPECT_EQ(track->listCodeTerrain, c.queue);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SavePointTest,
    ::testing::Values(
        // The oldest piece and the next may both carry the menu: the track stays as it is.
        SavePointCase{"BothCarryTheMenu",
                      {"M", "M", "M", "M", "M", "M"},
                      1,
                      -3.0f,
                      4,
                      false,
                      false,
                      {0, 1, -3, 0},
                      "M;M;M;M"},
        // The next may not, but it is still far enough ahead (22 >= 5 + 15).
        SavePointCase{"NextFarEnoughAhead",
                      {"M", "N", "M", "M", "M", "M"},
                      0,
                      12.0f,
                      4,
                      false,
                      false,
                      {0, 0, 12, 0},
                      "M;N;M;M"},
        // The next may not and is near: the same pieces, with the oldest under the runner.
        SavePointCase{
            "NextTooNear", {"M", "N", "M", "M", "M", "M"}, 0, 0.0f, 4, false, false, {0, 0, 0, 0}, "M;N;M;M"},
        // The oldest may not carry the menu: the nearest earlier slot that may, laid afresh.
        SavePointCase{
            "EarlierSlot", {"M", "M", "N", "M", "M", "M"}, 2, 0.0f, 4, false, false, {0, 1, 0, 0}, ""},
        SavePointCase{
            "NoEarlierSlot", {"N", "N", "N", "M", "M", "M"}, 2, 0.0f, 4, false, false, {0, -1, 0, 0}, ""},
        // The oldest piece's slot counted back past the sequence's start.
        SavePointCase{"OldestSlotWraps",
                      {"M", "M", "M", "M", "M", "M"},
                      4,
                      2.0f,
                      4,
                      false,
                      false,
                      {0, 4, 2, 0},
                      "M;M;M;M"},
        SavePointCase{"OldestSlotWrapsInTheTutorial",
                      {"M", "M", "M", "M", "M", "M"},
                      2,
                      2.0f,
                      4,
                      true,
                      false,
                      {0, 2, 2, 0},
                      "M;M;M;M"},
        // Fewer than two pieces: kept whatever they are.
        SavePointCase{
            "OnePiece", {"N", "M", "M", "M", "M", "M"}, 0, 4.0f, 1, false, false, {0, 0, 4, 0}, "N"},
        SavePointCase{
            "EmptyTrack", {"M", "M", "M", "M", "M", "M"}, 1, 4.0f, 4, false, true, {0, 1, 0, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackTest, ARunEndingInTheBonusSceneGivesTheZeroPointAndTheHubKeepsScene0Slot0) {
    Build();
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 3;
    track->ResetTerrain();
    track->SetBonusScene();
    track->listCodeTerrain = "X;Y";

    EXPECT_EQ(track->GetPointRunTerrain(), glm::vec4(0.0f));
    EXPECT_EQ(track->listCodeTerrain, "X;Y") << "the queue is left as it is";

    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
}

TEST_F(TrackTest, TheSavePointCarriesTheGroundUnderTheRunner) {
    Build(kMenuTypes, {{"M", "M", "M", "M", "M"}, {"M", "M", "M", "M"}, {"M", "M", "M", "M"}});
    world.AddGround(-50.0f, 50.0f, 2.0f);
    HeroController& hero = world.AddHero();
    hero.transform().setPosition({0.0f, 2.0f, 0.0f});
    world.Frames(2);
    Modules::pointRunTerrain = -1.0f;
    track->ResetTerrain();

    const glm::vec4 point = track->GetPointRunTerrain();
    EXPECT_NEAR(point.w, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(point.z, -1.0f);
}

TEST_F(TrackTest, TheNextTrackShowsThePiecesOfTheLastRunSubstitutesIncluded) {
    // "A" is always replaced by "S" when a free one stands outside the window ahead.
    Build({{"A", 10.0f, true, {"S"}, 100}, {"B", 12.0f}, {"C", 7.0f}, {"D", 9.0f}, {"S", 6.0f}},
          {{"A", "B", "C", "D", "S", "B", "C", "D"}, {"B", "C", "D", "B"}, {"B", "C", "D", "B"}});
    track->ResetTerrain();
    EXPECT_EQ(Codes(), (CodeList{"S", "B", "C", "D"}));
    // Slots 4 to 7, slot 0 again (the substitute once more), slot 1.
    EXPECT_EQ(PlayPlacements(6), (CodeList{"S", "B", "C", "D", "S", "B"}));
    ASSERT_EQ(Codes(), (CodeList{"C", "D", "S", "B"}));

    // The run ends with the substitute on the track; the hub saves the resume point.
    Modules::statusGame = StatusGame::over;
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 6);
    EXPECT_EQ(Modules::listCodeTerrain, "C;D;S;B");
    const std::vector<float> zs = Zs();
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, zs[0]);

    // Back in the menu, the same pieces stand where they stood, although the random draws are new.
    Modules::statusGame = StatusGame::menu;
    track->ResetTerrain();
    EXPECT_EQ(Codes(), (CodeList{"C", "D", "S", "B"}));
    const std::vector<float> again = Zs();
    for (std::size_t k = 0; k < zs.size(); ++k)
        EXPECT_NEAR(again[k], zs[k], 1e-3f);
    EXPECT_EQ(track->listCodeTerrain, "") << "the queue is used up";
    ExpectTouching();
}

} // namespace
