// The game as it starts: the loading scene builds the track pool and loads the main scene, whose run
// starter starts a run on a track laid end to end; the keys steer the hero.
#include "HeadlessGame.h"

#include "core/GameLayers.h"
#include "core/Modules.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/powerups/PanelShowUseItem.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainInformation.h"
#include "ui/main/PageMainGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TerrainController& Track() {
    auto* track = dynamic_cast<TerrainController*>(Modules::trackResumeSource.get());
    if (track == nullptr) throw std::runtime_error("no track streamer registered");
    return *track;
}

} // namespace

TEST(MainGameTest, TheLoadingSceneBuildsThePoolAndTheMainSceneStartsARunThatScores) {
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());

    // Every slot of every scene has its own instance, and the pool outlived the loading scene.
    auto* pool = Modules::poolTerrains ? Modules::poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->complete());
    ASSERT_EQ(pool->listUseTerrain.size(), pool->listSceneTerrain.size());
    for (std::size_t scene = 0; scene < pool->listSceneTerrain.size(); ++scene)
        EXPECT_EQ(pool->listUseTerrain[scene].listTerrain.size(), pool->listSceneTerrain[scene].listTerrain.size());

    // A fresh start lays the track from z = 0 (the run's first frame has moved it by a
    // frame's travel), each piece touching the last.
    TerrainController& track = Track();
    ASSERT_EQ(track.listShowTerrain.size(), static_cast<std::size_t>(track.maxShowTerrainFront));
    EXPECT_NEAR(track.listShowTerrain[0]->transform().position().z, 0.0f, 1.0f);
    for (std::size_t k = 1; k < track.listShowTerrain.size(); ++k) {
        const auto& last = *track.listShowTerrain[k - 1];
        const auto& next = *track.listShowTerrain[k];
        const float gap = next.transform().position().z - last.transform().position().z;
        EXPECT_FLOAT_EQ(gap, 0.5f * (last.GetComponent<TerrainInformation>()->lengthTerrain +
                                     next.GetComponent<TerrainInformation>()->lengthTerrain));
    }

    // Two seconds of running: the first piece slides back past the hero and is recycled, and the score
    // counts, shown in seven digits.
    const engine::Handle<engine::GameObject> first = track.listShowTerrain[0];
    for (int frame = 0; frame < 120; ++frame) game.Frame();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(track.listShowTerrain.size(), static_cast<std::size_t>(track.maxShowTerrainFront));
    EXPECT_GT(Modules::scorePlayer, 10.0f);
    ASSERT_TRUE(Modules::textScorePlay);
    EXPECT_EQ(Modules::textScorePlay->text.size(), 7u);
    EXPECT_EQ(std::stoi(Modules::textScorePlay->text), static_cast<int>(Modules::scorePlayer + 0.5f));
}

TEST(MainGameTest, TheArrowKeysSteerTheHero) {
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);

    game.input().PressKey(engine::Key::Left);
    game.test().world().Step(engine::HeadlessRunner::kFrameTime);
    EXPECT_EQ(hero->numberLaneNew, -1);
    for (int frame = 0; frame < 30; ++frame) game.Frame();
    EXPECT_NEAR(hero->transform().position().x, -5.0f, 0.01f);

    game.input().PressKey(engine::Key::Up);
    game.test().world().Step(engine::HeadlessRunner::kFrameTime);
    EXPECT_FALSE(hero->doneJumpHero) << "the hero jumps";
}

TEST(MainGameTest, EveryRunHasAFreshHeroThatCarriesTheContinueAndBoardEffects) {
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());
    const engine::Handle<engine::GameObject> firstHero = Modules::mainCharacter;
    ASSERT_TRUE(Modules::parReborn && Modules::parSkisCollider);
    EXPECT_EQ(Modules::parReborn->parentObject(), firstHero.get());

    // Back to the menu as a page's Home button does: the next run has a hero of its own.
    ASSERT_NE(PageMainGame::Find(), nullptr);
    PageMainGame::Find()->ResetGame();
    ASSERT_TRUE(game.PlayUntilRunning());
    EXPECT_FALSE(firstHero) << "the last run's hero is gone";
    ASSERT_TRUE(Modules::parReborn && Modules::parSkisCollider) << "the effects outlive the hero that carried them";
    EXPECT_EQ(Modules::parReborn->parentObject(), Modules::mainCharacter.get());
    EXPECT_EQ(Modules::parSkisCollider->parentObject(), Modules::mainCharacter.get());
}

TEST(MainGameTest, AJetpackInTheGameWearsItsModelCountsDownOnTheDisplayAndFliesThroughTheSkyCoins) {
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    // The hero runs through the obstacles (its layer does not meet theirs), so the flight is all there is.
    game.test().physics().SetLayersCollide(GameLayers::kHero, GameLayers::kBarrier, false);

    hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
    ASSERT_TRUE(Modules::useRocket);
    EXPECT_NE(Modules::mainCharacter->FindDescendant("Rocket"), nullptr) << "the jetpack is worn";
    ASSERT_NE(PanelShowUseItem::Find(TypeItems::jetpack), nullptr) << "its timer panel opens";
    EXPECT_EQ(PanelShowUseItem::Find(TypeItems::jetpack)->gameObject().parentObject(), Modules::containMesItems.get());
    ASSERT_TRUE(Modules::parSpeedFly);

    const int coinsBefore = Modules::coinPlayer;
    bool streaks = false;
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        game.Frame();
        highest = std::max(highest, hero->transform().position().y);
        for (const engine::ParticleSystem* system : Modules::parSpeedFly->GetComponentsInChildren<engine::ParticleSystem>())
            streaks = streaks || system->isPlaying();
    }
    EXPECT_NEAR(highest, hero->jumpRocketHeight, 0.01f);
    EXPECT_TRUE(streaks) << "the speed lines stream past the flying hero";
    EXPECT_GT(Modules::coinPlayer, coinsBefore + 5) << "the sky coins are laid in the hero's way";

    // The panel runs out within ten seconds and the hero comes back down to the track.
    for (int frame = 0; frame < 60 * 9 && Modules::useRocket; ++frame) game.Frame();
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_EQ(Modules::mainCharacter->FindDescendant("Rocket"), nullptr);
    EXPECT_EQ(PanelShowUseItem::Find(TypeItems::jetpack), nullptr);
}

TEST(MainGameTest, ThePursuersCarIsParkedOnTheFirstPieceAndGoesFiveSecondsIntoTheRun) {
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());
    engine::GameObject* car = nullptr;
    for (const auto& piece : Track().listShowTerrain)
        if (piece)
            if (engine::GameObject* found = piece->FindDescendant("PoliceCar(Clone)")) car = found;
    ASSERT_NE(car, nullptr) << "the car travels with a track piece";
    EXPECT_TRUE(car->activeSelf());
    EXPECT_LT(car->transform().position().z, 0.0f) << "parked behind the runner";
    for (int frame = 0; frame < 60 * 6; ++frame) game.Frame();
    EXPECT_FALSE(car->activeSelf());
}
