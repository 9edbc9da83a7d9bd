// A piece's contents: which objects are shown and hidden when it is laid, reset at once or spread over
// frames.
#include "track/streaming/TerrainInformation.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "run/contacts/BarrierController.h"
#include "run/pickups/ItemInformation.h"
#include "TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Pick-ups arm in play (outside it only far ahead of the hero), once the first-run guide is done.
void PlayWithoutGuide() {
    Modules::statusGame = StatusGame::play;
    Modules::gameGuide = "NO";
}

std::vector<std::string> Names(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects)
        names.push_back(object->name());
    return names;
}

// Each test gets its own world holding one bare piece. The tests build the child objects first,
// then point info at their containers, then call GetStart, because that call is what fills the
// lists from the tree. The world owns the objects, so piece and info stay valid as long as the
// fixture does.
class PieceTest : public ::testing::Test {
protected:
    PieceTest() {
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        piece = &w().CreateObject("Piece");
        info = &piece->AddComponent<TerrainInformation>();
    }
    engine::World& w() { return world.world(); }
    // Positions are local, so z is relative to the direct parent. Containers keep the default z of
    // 0 and only the leaves get telling numbers.
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, float z = 0.0f) {
        engine::GameObject& child = w().CreateObject(name, &parent);
        child.transform().setLocalPosition({0.0f, 0.0f, z});
        return child;
    }

    TestWorld world;
    engine::GameObject* piece = nullptr;
    TerrainInformation* info = nullptr;
};

// The expected order is the direct children of containDisplays, then the coins two levels down
// inside their rows, then listObjectChilds. In that last list a barrier or a pick-up counts as one
// object, while a plain group is replaced by its children. Insteads follow the same pattern, with
// coin insteads again taken from inside their groups.
TEST_F(PieceTest, GetStartCollectsTheDisplaysAndInsteadsInTheirOrderWithTheirPositions) {
    engine::GameObject& displays = Child(*piece, "Displays");
    Child(displays, "Sign", 1.0f);
    Child(displays, "Lamp", 2.0f);
    engine::GameObject& coins = Child(*piece, "Coins");
    engine::GameObject& row = Child(coins, "Row");
    Child(row, "Coin1", 3.0f);
    Child(row, "Coin2", 4.0f);
    engine::GameObject& barrier = Child(*piece, "Train", 5.0f);
    barrier.AddComponent<BarrierController>();
    Child(barrier, "TrainWheel"); // a barrier's own parts are not listed
    engine::GameObject& key = Child(*piece, "Key", 6.0f);
    key.AddComponent<ItemInformation>().typeItem = TypeItems::key;
    engine::GameObject& group = Child(*piece, "Group");
    Child(group, "Cone", 7.0f);
    Child(group, "Fence", 8.0f);
    engine::GameObject& insteads = Child(*piece, "Insteads");
    Child(insteads, "Ramp", 9.0f);
    engine::GameObject& coinInsteads = Child(*piece, "CoinInsteads");
    engine::GameObject& high = Child(coinInsteads, "High");
    Child(high, "HighCoin", 10.0f);

    info->containDisplays = &displays;
    info->coinDisplays = &coins;
    // One entry of each kind: a barrier and a pick-up, listed themselves, and a plain group,
    // listed through Cone and Fence.
    info->listObjectChilds = {&barrier, &key, &group};
    info->containInsteads = &insteads;
    info->coinInsteads = &coinInsteads;
    info->GetStart();

    EXPECT_EQ(Names(info->listDisplays),
              (std::vector<std::string>{"Sign", "Lamp", "Coin1", "Coin2", "Train", "Key", "Cone", "Fence"}));
    EXPECT_EQ(Names(info->listInsteads), (std::vector<std::string>{"Ramp", "HighCoin"}));
    ASSERT_EQ(info->listOriginPointDisplays.size(), 8u);
    // The z values were handed out in the expected list order, so index k must hold k + 1: Coin1
    // is at index 2 with z 3, Fence at index 7 with z 8. A position list out of step with the
    // object list would fail here.
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(info->listOriginPointDisplays[k].z, static_cast<float>(k + 1));
    ASSERT_EQ(info->listOriginPointInsteads.size(), 2u);
    EXPECT_FLOAT_EQ(info->listOriginPointInsteads[1].z, 10.0f);

    // Collected again (a copy's GetStart), the lists are not doubled.
    info->GetStart();
    EXPECT_EQ(info->listDisplays.size(), 8u);
}

// containDisplays and coinInsteads stay unset here, so this also covers a piece that has only some
// of its containers.
TEST_F(PieceTest, RestartAtOnceHidesTheInsteadsAndShowsAndRestartsTheDisplaysWhereTheyStood) {
    engine::GameObject& coins = Child(*piece, "Coins");
    engine::GameObject& row = Child(coins, "Row");
    engine::GameObject& coin = Child(row, "Coin", 3.0f);
    auto& pickUp = coin.AddComponent<ItemInformation>();
    PlayWithoutGuide();
    engine::GameObject& barrierObject = Child(*piece, "Train", 5.0f);
    auto& barrier = barrierObject.AddComponent<BarrierController>();
    engine::GameObject& insteads = Child(*piece, "Insteads");
    engine::GameObject& ramp = Child(insteads, "Ramp", 9.0f);
    info->coinDisplays = &coins;
    info->listObjectChilds = {&barrierObject};
    info->containInsteads = &insteads;
    // This has to run before the objects are moved below: the positions it records are the ones
    // Restart puts back.
    info->GetStart();

    // Last time round: the coin was pulled away and hidden, the barrier drove off, the ramp showed.
    coin.transform().setLocalPosition({2.0f, 1.0f, -40.0f});
    coin.SetActive(false);
    barrierObject.transform().setLocalPosition({0.0f, 0.0f, -30.0f});
    barrierObject.SetActive(false);
    ramp.transform().setLocalPosition({0.0f, 0.0f, 50.0f});

    // With false the whole reset happens inside this call, which is why no frame is run before the
    // checks.
    info->Restart(false);

    EXPECT_TRUE(coin.activeSelf());
    // The coin was left at (2, 1, -40), so each component has to be put back, not just z.
    EXPECT_EQ(coin.transform().localPosition(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_TRUE(pickUp.startNow()) << "the coin armed itself again";
    EXPECT_TRUE(barrierObject.activeSelf());
    EXPECT_FLOAT_EQ(barrierObject.transform().localPosition().z, 5.0f);
    EXPECT_TRUE(barrier.startNow) << "the barrier decided to show again";
    EXPECT_FALSE(ramp.activeSelf());
    EXPECT_FLOAT_EQ(ramp.transform().localPosition().z, 9.0f);
    // No work is left pending for later frames.
    EXPECT_FALSE(info->startReset);
}

// The budget is ten units a frame, and the switch from insteads to displays costs one of them.
// With 3 insteads and 25 displays there are 29 units: 3 + 1 + 6 in the first frame, 10 in the
// second and 9 in the third, which has room left to finish the reset.
TEST_F(PieceTest, ASpreadOutResetHandlesHandelPerTimeObjectsAFrame) {
    engine::GameObject& displays = Child(*piece, "Displays");
    engine::GameObject& insteads = Child(*piece, "Insteads");
    PlayWithoutGuide();
    std::vector<ItemInformation*> pickUps;
    for (int k = 0; k < 25; ++k) {
        engine::GameObject& display = Child(displays, fmt::format("D{}", k));
        pickUps.push_back(&display.AddComponent<ItemInformation>());
        // The displays start hidden and the insteads start shown, the opposite of what the reset
        // leaves behind, so each object it handles changes one of the two counts.
        display.SetActive(false);
    }
    for (int k = 0; k < 3; ++k)
        Child(insteads, fmt::format("I{}", k));
    info->containDisplays = &displays;
    info->containInsteads = &insteads;
    info->GetStart();

    // Counts the objects' own active flags, so the state of a parent container has no influence.
    auto shown = [&] {
        int count = 0;
        for (const auto& display : info->listDisplays)
            count += display->activeSelf() ? 1 : 0;
        return count;
    };
    auto hidden = [&] {
        int count = 0;
        for (const auto& instead : info->listInsteads)
            count += instead->activeSelf() ? 0 : 1;
        return count;
    };

    // With true the call only marks the reset as pending; the objects are handled by the frames
    // that follow.
    info->Restart(true);
    EXPECT_TRUE(info->startReset);
    EXPECT_EQ(shown() + hidden(), 0) << "nothing is done before the next frame";

    // Frame 1: three insteads, the switch to the displays (one unit), six displays.
    world.Frames(1);
    EXPECT_EQ(hidden(), 3);
    EXPECT_EQ(shown(), 6);
    world.Frames(1);
    EXPECT_EQ(shown(), 16);
    // Frame 3: the last nine displays, then the reset ends.
    world.Frames(1);
    EXPECT_EQ(shown(), 25);
    EXPECT_FALSE(info->startReset);
    for (ItemInformation* pickUp : pickUps) {
        EXPECT_TRUE(pickUp->startNow());
        pickUp->ResetItem(); // taken by the hero: only a new reset would arm it again
    }

    // The pick-ups were disarmed just above, so a reset that kept running past its end would arm
    // some of them again within these frames.
    world.Frames(2);
    for (const ItemInformation* pickUp : pickUps)
        EXPECT_FALSE(pickUp->startNow()) << "restarted once only";
}

struct TwoSideCase {
    int reducedEffect;
    bool shown;
};
void PrintTo(const TwoSideCase& c, std::ostream* os) { *os << "effects level " << c.reducedEffect; }

class TwoSideTest : public PieceTest, public ::testing::WithParamInterface<TwoSideCase> {};

// No lists are collected here: the decoration hangs on its own pointer and is handled apart from
// displays and insteads.
TEST_P(TwoSideTest, TheTwoSidedDecorationIsLeftOutOnlyAtTheLowestEffectsLevel) {
    engine::GameObject& decoration = Child(*piece, "TwoSide");
    // Starts in the opposite state, so the check passes only if Restart really sets the flag, for
    // showing as well as for hiding.
    decoration.SetActive(!GetParam().shown);
    info->objectTwoSide = &decoration;
    Modules::reducedEffect = GetParam().reducedEffect;
    // No frame follows, so even in a spread-out reset the decoration has to be switched within the
    // call itself.
    info->Restart(true);
    EXPECT_EQ(decoration.activeSelf(), GetParam().shown);
}

// Level 2 is the one that hides the decoration; level 1 still shows it, which puts the boundary
// between 1 and 2.
INSTANTIATE_TEST_SUITE_P(EffectLevels, TwoSideTest,
                         ::testing::Values(TwoSideCase{0, true}, TwoSideCase{1, true},
                                           TwoSideCase{2, false}));

} // namespace
