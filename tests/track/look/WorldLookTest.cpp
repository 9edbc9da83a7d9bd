/*
 * Checks the fog, the turning sky, the bent world, the blob shadow and the fading city of the look
 * that BuildWorldLook lays. The fixture builds a new world for each test and keeps the returned
 * WorldLook, through which the tests reach the objects and the one city material. Frames are then
 * stepped and the results read from the render world's settings, its CurvedWorld or that material.
 * The run state in Modules is static, so the tests that need a certain state set it themselves.
 */
#include "scenes/look/WorldLook.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "run/hero/HeroController.h"
#include "TestWorld.h"
#include "track/look/ChangeHeightFog.h"
#include "track/look/CurvedController.h"
#include "track/look/RotateSkyBox.h"
#include "track/look/ShadowFixed.h"

#include <gtest/gtest.h>

namespace {

// The main scene's look as the scene builder lays it, with the real hero running on a street.
class WorldLookTest : public ::testing::Test {
protected:
    // The build scope stays open until the constructor returns, so the whole scene is laid inside
    // it. The container is published in Modules before BuildWorldLook is called, and the templates
    // object is switched off first, so what hangs under it stays inactive.
    WorldLookTest() {
        engine::World& w = world.world();
        engine::World::BuildScope scope(w);
        main = &w.CreateObject("MainGame");
        Modules::containMainGame = main;
        engine::GameObject& camera = w.CreateObject("MainCamera", main);
        engine::GameObject& templates = w.CreateObject("Templates", main);
        templates.SetActive(false);
        engine::GameObject& fakeCity = w.CreateObject("FakeCity", main);
        look = tolvane::BuildWorldLook(w, camera, *main, templates, fakeCity);
    }

    engine::RenderWorld& render() { return *engine::RenderWorld::Find(world.world()); }

    // Declared first and so destroyed last: the look goes before the world its objects were
    // created in.
    TestWorld world{5};
    engine::GameObject* main = nullptr;
    tolvane::WorldLook look;
};

TEST_F(WorldLookTest, TheRunStartsAtNormalFogUnderATurningSky) {
    ASSERT_NE(look.heightFog, nullptr);
    EXPECT_FALSE(look.heightFog->enabled()) << "the height fog waits for a balloon ride";
    const engine::RenderSettings& settings = render().settings();
    // In fogOrigin x is the start distance and y the end distance; fogMinValue is read the same
    // way in the ride below.
    EXPECT_EQ(settings.fogStart, look.heightFog->fogOrigin.x);
    EXPECT_EQ(settings.fogEnd, look.heightFog->fogOrigin.y);
    ASSERT_TRUE(settings.sky);
    ASSERT_TRUE(settings.sky->texture);
    world.Seconds(1.0);
    EXPECT_GT(settings.sky->GetFloat(RotateSkyBox::kRotationName), 0.5f);
    // Both names must lead to the same material, or the fade that the height fog makes would not
    // show on the city.
    EXPECT_EQ(look.heightFog->matBGFakeCity, look.cityMaterial);
    EXPECT_FALSE(look.cityMaterial->fogged) << "the painted city stands beyond the fog";
}

TEST_F(WorldLookTest, TheWorldBendsGentlyWithinItsBoundsAndStraightensWhenSwitchedOff) {
    auto* bend = look.curvedWorld->GetComponent<CurvedController>();
    ASSERT_NE(bend, nullptr);
    world.Frames(1);
    engine::CurvedWorld* kit = render().curvedWorld();
    ASSERT_EQ(kit, bend->curved());
    Modules::statusGame = StatusGame::play;
    const float startY = kit->yBend;
    float lowest = kit->yBend, highest = kit->yBend;
    // 3600 frames are a minute at 60 frames a second. The bounds are asserted on each frame, so
    // the loop stops at the first one that leaves them.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world.Frames(1);
        lowest = std::min(lowest, kit->yBend);
        highest = std::max(highest, kit->yBend);
        ASSERT_LT(kit->yBend, 0.0f) << "the world always drops away towards the horizon";
        ASSERT_GE(kit->yBend, bend->minYBend);
        ASSERT_LE(std::abs(kit->xBend), bend->maxXBend);
    }
    // The spread between the extremes is measured, not end against start, so a bend that swings
    // out and comes back still counts as movement.
    EXPECT_GT(highest - lowest, 0.0003f)
        << "a minute of running moves the bend visibly (from " << startY << ")";
    look.curvedWorld->SetActive(false); // the settings dialog's switch
    EXPECT_EQ(render().curvedWorld(), nullptr);
}

TEST_F(WorldLookTest, TheHeroCastsItsShadowAndTheBalloonFadesTheCity) {
    world.AddGround(-20.0f, 200.0f);
    HeroController& hero = world.AddHero();
    hero.gameObject().SetParent(main, true);
    ShadowFixed& shadow = tolvane::AddBlobShadow(hero.gameObject(), *look.shadowTemplate);
    world.StartRun();
    world.Settle();
    ASSERT_NE(shadow.shadow(), nullptr);
    EXPECT_NEAR(shadow.shadow()->transform().position().y, ShadowFixed::kLift, 0.05f)
        << "on the street, not on the hero's own body";
    auto* disc = shadow.shadow()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(disc->material->transparent);

    // The ride: the fog is switched on and the hero rises above the fog's closest height.
    ChangeHeightFog::Switch(world.world(), true);
    Modules::statusGame = StatusGame::flyScene;
    // Five units over maxHeight puts the hero clearly past the limit, so the fog end must equal
    // fogMinValue.y exactly and the city's alpha must be 0, not merely near it.
    hero.transform().setPosition({0.0f, look.heightFog->maxHeight + 5.0f, 0.0f});
    world.Frames(2);
    EXPECT_EQ(render().settings().fogEnd, look.heightFog->fogMinValue.y);
    EXPECT_EQ(look.cityMaterial->color.a, 0.0f);
    // No frame is stepped after this call, so Switch itself has to put back the city's alpha and
    // the fog distances at once.
    ChangeHeightFog::Switch(world.world(), false);
    EXPECT_EQ(look.cityMaterial->color.a, 1.0f);
    EXPECT_EQ(render().settings().fogStart, look.heightFog->fogOrigin.x);
}

} // namespace
