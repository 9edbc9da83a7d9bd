/*
 * Plays the whole game headless until a run is under way, then checks that a sensitivity change
 * reaches the page and that a drag moves the hero one lane left.
 */
#include "core/Modules.h"
#include "HeadlessGame.h"
#include "platform/object/GameObject.h"
#include "run/hero/HeroController.h"
#include "ui/main/PageMainGame.h"

#include <gtest/gtest.h>

// The main scene's page: the hub finds it for the settings slider, and a finger steers the run's hero.
TEST(MainScenePageTest, TheHubFindsThePageAndAFingerSteersTheHero) {
    HeadlessGame game;
    ASSERT_TRUE(game.PlayUntilRunning());
    auto* page = Modules::containMainGame->GetComponentInChildren<PageMainGame>();
    ASSERT_NE(page, nullptr);
    Modules::valueSensitivity = 0;
    Modules::UpdateValueSensitivity();
    EXPECT_FLOAT_EQ(page->minSwipeDistX, 60.0f);

    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    const glm::vec2 from{240.0f, 400.0f};
    game.input().PointerDown(1, from);
    game.test().world().Step(game.test().frameTime());
    // Starting a new input frame here keeps the press and the move in separate steps. The 61-pixel
    // move is one more than the threshold of 60 checked above.
    game.input().BeginFrame();
    game.input().PointerMove(1, from + glm::vec2(-61.0f, 0.0f));
    game.test().world().Step(game.test().frameTime());
    EXPECT_EQ(hero->numberLaneNew, -1);
}
