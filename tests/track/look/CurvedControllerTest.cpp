/*
 * Tests the random walk that bends the world, by reading the four values it writes into the kit
 * beside it. Build puts both components on one object with the same bounds and pace range for
 * every channel, and the tests then run frames and compare Values. Modules supplies the game
 * status, the track speed and the player's bend setting, so the tests steer the walk through
 * these.
 */
#include "track/look/CurvedController.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/RenderWorld.h"
#include "TestWorld.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// The bend kit as a scene holds it: the kit's controller and the walk on one object.
class CurvedControllerTest : public ::testing::Test {
protected:
    CurvedControllerTest() { Modules::statusGame = StatusGame::play; }

    CurvedController& Build(float bound, glm::vec2 speed = {-0.01f, 0.01f}) {
        engine::World::BuildScope scope(world.world());
        object = &world.world().CreateObject("CurvedWorld");
        kit = &object->AddComponent<engine::CurvedWorld>();
        return object->AddComponent<CurvedController>([&](CurvedController& bend) {
            // The bounds are symmetric about zero, so one number sets all eight; a bound of 0
            // leaves no room to move.
            bend.minXBend = bend.minYBend = bend.minXBias = bend.minYBias = -bound;
            bend.maxXBend = bend.maxYBend = bend.maxXBias = bend.maxYBias = bound;
            bend.speedXBend = bend.speedYBend = bend.speedXBias = bend.speedYBias = speed;
        });
    }

    // The order here fixes the channel numbers used in the tests: 0 and 1 are the bends in x and
    // y, 2 and 3 the biases.
    std::array<float, 4> Values() const { return {kit->xBend, kit->yBend, kit->xBias, kit->yBias}; }
    std::uint64_t Steps() { return world.world().clock().fixedStepCount(); }

    TestWorld world{3};
    engine::GameObject* object = nullptr;
    engine::CurvedWorld* kit = nullptr;
};

// A pace of 0.01 at track speed 2 moves a value by 0.02 each physics step, and the first step only
// chooses. After 50 steps the value is 49 * 0.02 = 0.98, far below the bound of 100, so no limit
// disturbs the sum.
TEST_F(CurvedControllerTest, EachValueWalksAtItsPaceTimesTheTrackSpeedAfterOneStepOfChoosing) {
    Modules::speedGame = 2.0f;
    Build(100.0f, {0.01f, 0.01f}); // one pace only: the walk is exact
    world.Frames(60);
    const auto steps = static_cast<float>(Steps());
    // Guards against a run with hardly any physics steps, where values near zero would pass
    // without proving a walk.
    ASSERT_GT(steps, 40.0f);
    for (float value : Values())
        EXPECT_NEAR(value, (steps - 1.0f) * 0.02f, 1e-4f);
}

TEST_F(CurvedControllerTest, ValuesStayWithinTheirBoundsAndReachThem) {
    Build(0.5f, {-0.05f, 0.05f});
    std::array<bool, 4> reachedTop{}, reachedBottom{};
    for (int frame = 0; frame < 3000; ++frame) {
        world.Frames(1);
        const auto values = Values();
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_LE(values[i], 0.5f);
            ASSERT_GE(values[i], -0.5f);
            // Exact equality works because a value that would overshoot is set to the bound
            // itself. The flags keep their state once true, as a channel may touch its two ends at
            // quite different frames.
            reachedTop[i] = reachedTop[i] || values[i] == 0.5f;
            reachedBottom[i] = reachedBottom[i] || values[i] == -0.5f;
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(reachedTop[i]) << "channel " << i;
        EXPECT_TRUE(reachedBottom[i]) << "channel " << i;
    }
}

TEST_F(CurvedControllerTest, AllBoundsZeroKeepEveryValueAtZero) {
    Build(0.0f);
    for (int frame = 0; frame < 300; ++frame) {
        world.Frames(1);
        for (float value : Values())
            ASSERT_EQ(value, 0.0f);
    }
}

TEST_F(CurvedControllerTest, OutsidePlayTheBendKeepsItsValues) {
    Build(1.0f);
    world.Frames(30); // a little walking first, so the values are not all zero
    for (StatusGame status : {StatusGame::menu, StatusGame::start, StatusGame::pause, StatusGame::flyScene,
                              StatusGame::over, StatusGame::bonusEffect, StatusGame::stop}) {
        // The status changes before the values are read, and no frame runs in between, so any
        // difference afterwards comes from frames outside play.
        Modules::statusGame = status;
        const auto before = Values();
        world.Frames(120);
        EXPECT_EQ(Values(), before) << "status " << static_cast<int>(status);
    }
    Modules::statusGame = StatusGame::play;
    const auto before = Values();
    world.Frames(5);
    EXPECT_NE(Values(), before) << "back in play the walk goes on";
}

TEST_F(CurvedControllerTest, SettingOffLeavesTheWorldStraightUntilTheObjectIsSwitchedOn) {
    // The setting is turned off before Build so that the controller already finds it off when it
    // first runs.
    Modules::curvedWorld = 0;
    Build(1.0f);
    kit->yBend = 0.25f; // a bend the scene set: drawn only while the kit is on
    world.Frames(120);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(engine::RenderWorld::Find(world.world())->curvedWorld(), nullptr)
        << "the world is drawn straight";
    // The bend set by hand is still there and the other channels are zero: switching off neither
    // walks the values nor clears them.
    EXPECT_EQ(Values(), (std::array<float, 4>{0.0f, 0.25f, 0.0f, 0.0f}));

    // The settings dialog switches the object on: the bend is drawn again and walks from where it stood.
    Modules::curvedWorld = 1;
    object->SetActive(true);
    EXPECT_EQ(engine::RenderWorld::Find(world.world())->curvedWorld(), kit);
    world.Frames(6);
    const auto values = Values();
    EXPECT_NE(values[0], 0.0f);
    EXPECT_NE(values[1], 0.25f);
    // A few steps move the value only slightly, so it must still be near 0.25; a restart from zero
    // would miss by about 0.25, well outside the tolerance of 0.1.
    EXPECT_NEAR(values[1], 0.25f, 0.1f) << "resumed from the kit's value, not from zero";
}

} // namespace
