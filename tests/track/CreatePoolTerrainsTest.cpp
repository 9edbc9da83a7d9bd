// The track-piece pool, built one instance per physics step while the loading bar fills.
#include "TrackFixture.h"

#include <fmt/format.h>
#include <set>

namespace {

// Holds a world with an empty pool and a separate parent for the templates, so the pool's child
// count covers built pieces and no templates. Each test fills in the scene sequences itself and
// then calls CallStart.
class PoolTest : public ::testing::Test {
protected:
    // A template with one coin, so a built copy shows whether GetStart ran on it.
    engine::GameObject& Template(const std::string& code) {
        engine::GameObject& piece = w().CreateObject(fmt::format("Piece{}", code), holder);
        auto& information = piece.AddComponent<TerrainInformation>();
        information.codeTerrain = code;
        engine::GameObject& coins = w().CreateObject("Coins", &piece);
        engine::GameObject& row = w().CreateObject("Row", &coins);
        w().CreateObject("Coin", &row);
        // The coin sits two levels below this object, in a row. The first test expects one entry
        // in listDisplays for it on each built copy.
        information.coinDisplays = &coins;
        pool->listTypeTerrain.emplace_back(&piece);
        return piece;
    }
    engine::World& w() { return world.world(); }
    static const std::string& CodeOf(const engine::Handle<engine::GameObject>& piece) {
        return piece->GetComponent<TerrainInformation>()->codeTerrain;
    }

    // Must stay the first member: the initialisers below create their objects through w(), which
    // needs a finished world.
    TestWorld world;
    engine::GameObject* holder = &w().CreateObject("Templates");
    engine::GameObject* poolObject = &w().CreateObject("PoolTerrains");
    CreatePoolTerrains* pool = &poolObject->AddComponent<CreatePoolTerrains>();
};

TEST_F(PoolTest, OneInstanceIsBuiltPerPhysicsStepAndThePercentFollows) {
    holder->SetActive(false);
    Template("A");
    Template("B");
    // Three slots and two slots make a total of 5, although there are just two different codes.
    pool->listSceneTerrain = {ListCodeTerrain({"A", "B", "A"}), ListCodeTerrain({"B", "A"})};

    world.Frames(3);
    EXPECT_EQ(pool->GetPercent(), 0.0f) << "nothing is built before the start";
    EXPECT_EQ(poolObject->childCount(), 0u);

    pool->CallStart();
    EXPECT_EQ(pool->totalObject, 5);
    // Progress is compared with physics steps counted from here, not with frames, because a frame
    // need not hold exactly one step.
    const std::uint64_t stepsAtStart = world.world().clock().fixedStepCount();
    while (!pool->complete()) {
        world.Frames(1);
        const auto steps = static_cast<int>(world.world().clock().fixedStepCount() - stepsAtStart);
        // After 2 steps runTime is 2 and the percent 0.4. From step 5 on the count stays at 5,
        // even if the last frame ran further steps.
        ASSERT_EQ(pool->runTime, std::min(steps, 5));
        EXPECT_FLOAT_EQ(pool->GetPercent(), static_cast<float>(pool->runTime) / 5.0f);
        // Ends the loop with a failure if the pool never reports itself complete.
        ASSERT_LT(steps, 20);
    }
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    world.Frames(3);
    EXPECT_EQ(poolObject->childCount(), 5u) << "nothing more is built once complete";

    // Slot for slot, one instance per occurrence and per scene, children of the pool, put away.
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    ASSERT_EQ(pool->listUseTerrain[0].listTerrain.size(), 3u);
    ASSERT_EQ(pool->listUseTerrain[1].listTerrain.size(), 2u);
    // Collects the addresses of the pieces: 5 different ones prove that a repeated code gets its
    // own instance in each slot.
    std::set<engine::GameObject*> distinct;
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t k = 0; k < pool->listUseTerrain[s].listTerrain.size(); ++k) {
            const auto& piece = pool->listUseTerrain[s].listTerrain[k];
            ASSERT_TRUE(piece);
            EXPECT_EQ(CodeOf(piece), pool->listSceneTerrain[s].listTerrain[k]);
            EXPECT_EQ(piece->parentObject(), poolObject);
            EXPECT_FALSE(piece->activeSelf());
            EXPECT_EQ(piece->GetComponent<TerrainInformation>()->listDisplays.size(), 1u) << "GetStart ran";
            distinct.insert(piece.get());
        }
    EXPECT_EQ(distinct.size(), 5u);
}

TEST_F(PoolTest, EverySlotGetsAPieceAndTheScenesStayAlignedWhateverTheSequencesHold) {
    Template("A");
    Template("B");
    // An empty sequence first and last, and a code no template has.
    pool->listSceneTerrain = {ListCodeTerrain({}), ListCodeTerrain({"B", "Q", "A"}), ListCodeTerrain({})};
    pool->CallStart();
    // The limit makes a pool that never completes fail here instead of hanging the test.
    ASSERT_TRUE(world.runner().Until([&] { return pool->complete(); }, 100));
    world.Frames(2);

    ASSERT_EQ(pool->listUseTerrain.size(), 3u);
    EXPECT_TRUE(pool->listUseTerrain[0].listTerrain.empty());
    EXPECT_TRUE(pool->listUseTerrain[2].listTerrain.empty());
    const auto& slots = pool->listUseTerrain[1].listTerrain;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(CodeOf(slots[0]), "B");
    EXPECT_EQ(CodeOf(slots[1]), "A") << "the first template stands in for the unknown code";
    EXPECT_EQ(CodeOf(slots[2]), "A");
    // Both slots come from template A, one by its code and one as the fallback, yet they must be
    // two separate copies.
    EXPECT_NE(slots[1].get(), slots[2].get());

    // Started again, the pool is not built a second time.
    pool->CallStart();
    world.Frames(5);
    // The three sequences hold 0 + 3 + 0 slots, so a second build would show up as more than 3
    // children.
    EXPECT_EQ(poolObject->childCount(), 3u);
    EXPECT_EQ(pool->listUseTerrain.size(), 3u);
}

// With no slots, built divided by total would be 0 / 0, so the percent has to be given as 1
// without the division. No frame runs between the start and the checks, and the empty scene still
// gets its own entry in listUseTerrain.
TEST_F(PoolTest, APoolWithNothingToBuildIsCompleteAtOnce) {
    pool->listSceneTerrain = {ListCodeTerrain({})};
    pool->CallStart();
    EXPECT_TRUE(pool->complete());
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1.0f);
    EXPECT_EQ(pool->listUseTerrain.size(), 1u);
}

} // namespace
