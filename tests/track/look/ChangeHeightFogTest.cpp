/*
 * Drives the height fog through a headless world and reads the results from the render settings
 * and the backdrop material. The fixture places a runner, sets the ride's status and puts the fog
 * on a camera object; each test then moves the runner with At and compares fog distances and
 * backdrop alpha. Runner and status are shared through Modules, so a test can take away one
 * condition at a time.
 */
#include "track/look/ChangeHeightFog.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ChangeHeightFogTest : public ::testing::Test {
protected:
    ChangeHeightFogTest() {
        engine::World& w = world.world();
        runner = &w.CreateObject("Runner");
        Modules::mainCharacter = runner;
        Modules::statusGame = StatusGame::flyScene;
        // The colour has to be set before the component is configured below, since colorOrigin is
        // taken from it and is what switching off is expected to bring back.
        city->color = glm::vec4(0.9f, 0.8f, 0.7f, 1.0f);
        fog = &w.CreateObject("MainCamera").AddComponent<ChangeHeightFog>([&](ChangeHeightFog& f) {
            f.matBGFakeCity = city;
            f.colorOrigin = city->color;
        });
    }

    engine::RenderSettings& settings() { return engine::RenderWorld::Find(world.world())->settings(); }
    void At(float height) {
        runner->transform().setPosition({0.0f, height, 0.0f});
        world.Frames(3);
    }

    TestWorld world;
    engine::GameObject* runner = nullptr;
    std::shared_ptr<engine::Material> city = std::make_shared<engine::Material>();
    ChangeHeightFog* fog = nullptr;
};

// The expected values scale by 1 - height / 50, held at zero from 50 upwards. At 25 the factor is
// 0.5, so 70 and 130 become 35 and 65. At 40 it is 0.2: the start is 14, but the end would be 26
// and stops at its floor of 30.
TEST_F(ChangeHeightFogTest, FogAndBackdropFollowTheRunnersHeight) {
    struct Case {
        float height, start, end, alpha;
    };
    for (const Case& c :
         {Case{0.0f, 70.0f, 130.0f, 1.0f}, Case{25.0f, 35.0f, 65.0f, 0.5f}, Case{40.0f, 14.0f, 30.0f, 0.2f},
          Case{50.0f, 0.0f, 30.0f, 0.0f}, Case{90.0f, 0.0f, 30.0f, 0.0f}}) {
        At(c.height);
        EXPECT_NEAR(settings().fogStart, c.start, 1e-3f) << "height " << c.height;
        EXPECT_NEAR(settings().fogEnd, c.end, 1e-3f) << "height " << c.height;
        EXPECT_NEAR(city->color.a, c.alpha, 1e-5f) << "height " << c.height;
        EXPECT_EQ(glm::vec3(city->color), glm::vec3(0.9f, 0.8f, 0.7f)) << "only the alpha fades";
        EXPECT_EQ(city->transparent, c.alpha < 1.0f) << "a fading backdrop is blended";
    }
}

TEST_F(ChangeHeightFogTest, NothingChangesOffTheRideWithoutARunnerOrWhileDisabled) {
    const auto untouched = [&](const char* why) {
        // At height 40 a working fog would give 14, 30 and an alpha of 0.2, so exact equality with
        // the normal values shows that it did not run at all.
        At(40.0f);
        EXPECT_EQ(settings().fogStart, 70.0f) << why;
        EXPECT_EQ(settings().fogEnd, 130.0f) << why;
        EXPECT_EQ(city->color.a, 1.0f) << why;
    };
    Modules::statusGame = StatusGame::play;
    untouched("status play");
    Modules::statusGame = StatusGame::flyScene;
    fog->setEnabled(false);
    untouched("disabled");
    fog->setEnabled(true);
    // Only the shared reference is cleared; the object itself lives on, so At can still move it.
    Modules::mainCharacter.reset();
    untouched("no runner");
}

TEST_F(ChangeHeightFogTest, SwitchingOffResetsTheFogAndStopsIt) {
    At(50.0f);
    ASSERT_EQ(settings().fogStart, 0.0f);
    ChangeHeightFog::Switch(world.world(), false);
    EXPECT_FALSE(fog->enabled());
    // No frame has run since the switch, so the reset must happen inside the call itself.
    EXPECT_EQ(settings().fogStart, 70.0f);
    EXPECT_EQ(settings().fogEnd, 130.0f);
    EXPECT_EQ(city->color, glm::vec4(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_FALSE(city->transparent);
    At(50.0f);
    EXPECT_EQ(settings().fogStart, 70.0f) << "a disabled fog stays at its normal distances";

    ChangeHeightFog::Switch(world.world(), true);
    EXPECT_TRUE(fog->enabled());
    At(25.0f);
    EXPECT_NEAR(settings().fogStart, 35.0f, 1e-3f);
}

} // namespace
