#include "track/look/ShadowFixed.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scenes/look/WorldLook.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A character standing over a short stretch of street (z from -10 to 10, top at y = 0) on the main page,
// with the shadow the scene gives every character.
class ShadowFixedTest : public ::testing::Test {
protected:
    ShadowFixedTest() {
        engine::World& w = world.world();
        world.AddGround(-10.0f, 10.0f);
        mainGame = &w.CreateObject("MainGame");
        highScore = &w.CreateObject("ContainHighScore");
        highScore->SetActive(false);
        Modules::containMainGame = mainGame;
        Modules::containHighScore = highScore;
        Modules::statusGame = StatusGame::play;
        engine::GameObject& templates = w.CreateObject("Templates");
        templates.SetActive(false);
        engine::GameObject& shadowTemplate = tolvane::BuildBlobShadow(w, &templates);
        character = &w.CreateObject("Character");
        shadow = &tolvane::AddBlobShadow(*character, shadowTemplate);
    }

    void StandAt(float y, float z) {
        character->transform().setPosition({0.0f, y, z});
        world.Frames(1);
    }
    bool Shown() const { return shadow->shadow() != nullptr && shadow->shadow()->activeInHierarchy(); }

    TestWorld world;
    engine::GameObject* mainGame = nullptr;
    engine::GameObject* highScore = nullptr;
    engine::GameObject* character = nullptr;
    ShadowFixed* shadow = nullptr;
};

TEST_F(ShadowFixedTest, OneCopyLiesOnTheGroundAndHidesOverAGap) {
    StandAt(3.0f, 0.0f); // in the air, over the street
    engine::GameObject* copy = shadow->shadow();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(copy->parentObject(), mainGame);
    EXPECT_NEAR(copy->transform().position().y, ShadowFixed::kLift, 1e-4f);
    EXPECT_NEAR(copy->transform().position().z, 0.0f, 1e-4f);

    StandAt(3.0f, 30.0f); // past the street's end
    EXPECT_FALSE(Shown());
    StandAt(0.0f, 5.0f); // ground again
    EXPECT_TRUE(Shown());
    EXPECT_EQ(shadow->shadow(), copy) << "the one copy is reused";
    EXPECT_NEAR(copy->transform().position().z, 5.0f, 1e-4f);

    StandAt(ShadowFixed::kRayLength + 1.5f, 0.0f); // the ground is beyond the ray's reach
    EXPECT_FALSE(Shown());
}

TEST_F(ShadowFixedTest, BonusSequenceHidesItOverGround) {
    StandAt(0.0f, 0.0f);
    ASSERT_TRUE(Shown());
    Modules::statusGame = StatusGame::bonusEffect;
    world.Frames(10);
    EXPECT_FALSE(Shown());
    Modules::statusGame = StatusGame::play;
    world.Frames(1);
    EXPECT_TRUE(Shown());
}

TEST_F(ShadowFixedTest, ItLivesUnderTheShownPageAndNowhereWhenNoneIs) {
    mainGame->SetActive(false);
    StandAt(0.0f, 0.0f);
    EXPECT_EQ(shadow->shadow(), nullptr) << "no page shown: no shadow is made";

    highScore->SetActive(true); // the new-best-score page, over the main game
    mainGame->SetActive(true);
    world.Frames(1);
    ASSERT_NE(shadow->shadow(), nullptr);
    EXPECT_EQ(shadow->shadow()->parentObject(), highScore);
}

TEST_F(ShadowFixedTest, RemoveAndShowByName) {
    StandAt(0.0f, 0.0f);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(character->SendMessage(ShadowFixed::kSetActiveShadowMethod, false));
    EXPECT_FALSE(Shown());
    character->SendMessage(ShadowFixed::kSetActiveShadowMethod, true);
    EXPECT_TRUE(Shown());

    const engine::Handle<engine::GameObject> copy = shadow->shadow();
    ASSERT_TRUE(character->SendMessage(ShadowFixed::kRemoveShadowMethod));
    EXPECT_EQ(shadow->shadow(), nullptr);
    world.Frames(1);
    EXPECT_FALSE(copy) << "the old copy is destroyed";
    EXPECT_NE(shadow->shadow(), nullptr) << "the next hit makes a new one";

    // A copy gone with the page that held it is made again at the next hit.
    world.world().Destroy(*shadow->shadow());
    world.Frames(2);
    EXPECT_TRUE(Shown());

    // A character that goes takes its shadow with it.
    const engine::Handle<engine::GameObject> last = shadow->shadow();
    world.world().Destroy(*character);
    world.Frames(2);
    EXPECT_FALSE(last);
}

} // namespace
