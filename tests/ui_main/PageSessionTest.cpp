#include "core/Modules.h"
#include "HeadlessGame.h"
#include "SessionSteps.h"
#include "platform/animation/AnimationClip.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Label.h"
#include "run/hero/HeroController.h"
#include "scenes/main/MenuLayout.h"
#include "ui/main/ButtonItemBuy.h"
#include "ui/main/PageMainGame.h"

#include <gtest/gtest.h>

namespace {

using session_steps::FramesUntil;
using session_steps::MenuWaits;

engine::GameObject* HeadStartButton() {
    for (engine::GameObject* button : Modules::containButtonBuy->children())
        if (const auto* boost = button->GetComponent<ButtonItemBuy>();
            boost != nullptr && boost->codeItem == PageMainGame::kCodeHeadStart &&
            button->activeInHierarchy())
            return button;
    return nullptr;
}

} // namespace

// The start sequence lasts as long as the runner's turn-round clip, then the run is under way.
TEST(PageSessionTest, TheStartSequenceReachesPlayAfterTheRunnersClip) {
    HeadlessGame game;
    ASSERT_TRUE(FramesUntil(game, 30.0f, [&] { return MenuWaits(game); }));
    auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->aniOhNoMenu);
    const float clip = hero->aniOhNoMenu->length();
    ASSERT_TRUE(game.TapAt(*tolvane::FindTapToPlay(game.world())));
    ASSERT_TRUE(FramesUntil(game, 2.0f, [] { return Modules::statusGame == StatusGame::start; }));
    const double started = game.world().clock().time();
    ASSERT_TRUE(FramesUntil(game, clip + 1.0f, [] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_NEAR(game.world().clock().time() - started, clip, 0.05);
    EXPECT_TRUE(PageMainGame::Find()->containUIPlay->activeInHierarchy());
}

// A whole session through a finger only: tap to play, use a head start from its button, let the run
// end, come back through the results stand-in to the menu, and start a second run.
TEST(PageSessionTest, TwoRunsStartedAndBoostedByTapsAlone) {
    HeadlessGame game;
    ASSERT_TRUE(FramesUntil(game, 30.0f, [&] { return MenuWaits(game); }));
    Modules::totalHeadStart = 2;
    ASSERT_TRUE(game.TapAt(*tolvane::FindTapToPlay(game.world())));
    ASSERT_TRUE(FramesUntil(game, 10.0f, [] { return Modules::statusGame == StatusGame::play; }));

    ASSERT_TRUE(
        FramesUntil(game, 2.0f, [] { return HeadStartButton() != nullptr && Modules::allowUseHoverbike; }));
    engine::GameObject* button = HeadStartButton();
    EXPECT_EQ(button->FindDescendant("Number")->GetComponent<engine::Label>()->text, "2");
    ASSERT_TRUE(game.TapAt(*button->FindDescendant("Background")));
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_TRUE(Modules::useCable) << "the head start rides the hoverbike";

    // The continue offer runs out; the first game on this device ends with its bonus, taken by its button.
    ASSERT_TRUE(FramesUntil(game, 180.0f, [] {
        return Modules::bonusFirstBox && Modules::bonusFirstBox->activeInHierarchy();
    })) << "the run ends with the first game's bonus";
    for (int frame = 0; frame < 30; ++frame) game.Frame(); // the dialog opens
    ASSERT_TRUE(game.TapAt(*Modules::bonusFirstBox->FindDescendant("ButtonCloseBox")));
    ASSERT_TRUE(FramesUntil(game, 5.0f, [] { return Modules::statusGame == StatusGame::over; }));
    EXPECT_EQ(Modules::bonusFirst, 1);
    ASSERT_TRUE(FramesUntil(game, 20.0f, [&] { return MenuWaits(game); })) << "back in the menu";
    EXPECT_EQ(Modules::totalHeadStart, 1);

    ASSERT_TRUE(game.TapAt(*tolvane::FindTapToPlay(game.world())));
    ASSERT_TRUE(FramesUntil(game, 10.0f, [] { return Modules::statusGame == StatusGame::play; }));
    ASSERT_TRUE(FramesUntil(game, 1.0f, [] { return HeadStartButton() != nullptr; }));
    EXPECT_EQ(HeadStartButton()->FindDescendant("Number")->GetComponent<engine::Label>()->text, "1");
}
