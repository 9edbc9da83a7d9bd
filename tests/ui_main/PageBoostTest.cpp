/*
 * Checks the boost buttons of the in-run display: which ones are made from the owned counts, when
 * a press spends one, and how the buttons close and move. Each test builds a PageWorld, puts the
 * counts into Modules and then calls StartPlay, which makes the buttons from those counts, so the
 * order matters. Presses go straight to ClickButton, without a finger's tap, and the results are
 * read from the Modules counts, the number labels and the active flags. Closing, dropping and the
 * guide's delayed end need world time, which passes only while a test steps frames.
 */
#include "PageWorld.h"
#include "platform/object/Transform.h"
#include "platform/ui/Label.h"
#include "ui/main/ButtonItemBuy.h"

#include <gtest/gtest.h>

namespace {

// Filters on activeInHierarchy, so a closed button drops out and the indices shift. The order is
// that of the children, which the tests read as bottom first.
std::vector<engine::GameObject*> Buttons() {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* child : Modules::containButtonBuy->children())
        if (child->activeInHierarchy()) shown.push_back(child);
    return shown;
}

// The button must have a "Number" descendant with a label; neither pointer is checked.
std::string Number(engine::GameObject& button) {
    return button.FindDescendant("Number")->GetComponent<engine::Label>()->text;
}

ButtonItemBuy& Boost(engine::GameObject& button) {
    return *button.GetComponent<ButtonItemBuy>();
}

// The page in play with the in-run display shown and the boost buttons made.
void StartPlay(PageWorld& w) {
    Modules::gameGuide = "NO"; // a returning player's run
    Modules::statusGame = StatusGame::play;
    w.page->containUIPlay->SetActive(true);
    w.page->CreateButtonItemBuys();
    w.Seconds(0.5f); // opened, and settled on their floor
}

} // namespace

TEST(PageBoostTest, OneButtonPerBoostOwnedTheHeadStartBelow) {
    struct Case {
        int headStarts, boosters;
        std::vector<std::pair<std::string, float>> expected; // code and y, bottom first
    };
    const Case cases[] = {
        {2, 0, {{"headStart", 0.0f}}},
        {0, 3, {{"scoreBooster", 0.0f}}},
        {1, 1, {{"headStart", 0.0f}, {"scoreBooster", PageMainGame::kSecondBoostY}}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headStarts << " head starts, " << c.boosters << " boosters");
        PageWorld w;
        Modules::totalHeadStart = c.headStarts;
        Modules::totalScoreBooster = c.boosters;
        // Set to true beforehand so that the false expected below must come from StartPlay and not
        // from a default.
        Modules::allowUseHoverbike = true;
        StartPlay(w);
        const std::vector<engine::GameObject*> buttons = Buttons();
        // Stops here on a mismatch, because the loop uses the same index for both lists. With no
        // boosts owned both are empty and the loop does not run.
        ASSERT_EQ(buttons.size(), c.expected.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(Boost(*buttons[i]).codeItem, c.expected[i].first);
            EXPECT_NEAR(buttons[i]->transform().localPosition().y, c.expected[i].second, 1.0f);
            EXPECT_EQ(Number(*buttons[i]),
                      std::to_string(c.expected[i].first == "headStart" ? c.headStarts : c.boosters));
        }
        EXPECT_FALSE(Modules::allowUseHoverbike) << "the head start waits for the track to allow it";
    }
}

TEST(PageBoostTest, TwoHeadStartsCountDownAndTheButtonClosesAfterTheSecond) {
    PageWorld w;
    Modules::totalHeadStart = 2;
    StartPlay(w);
    // Has to follow StartPlay, which leaves the hoverbike locked.
    Modules::SetAllowHoverbike(true);
    ASSERT_EQ(Buttons().size(), 1u);
    // Kept as a reference because Buttons() no longer lists the button once it has closed.
    engine::GameObject& button = *Buttons()[0];
    Boost(button).ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Number(button), "1");
    w.Seconds(0.5f);
    EXPECT_TRUE(button.activeSelf());
    Boost(button).ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
    w.Seconds(0.5f);
    EXPECT_FALSE(button.activeSelf()) << "closed at 0";
    // A press on the closed button must leave the count at 0 and not take it to -1.
    Boost(button).ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
}

// Head starts: only in play and while the track allows the hoverbike.
TEST(PageBoostTest, APressOutsidePlayOrWhileTheHoverbikeIsLockedDoesNothing) {
    const std::pair<StatusGame, bool> cases[] = {
        {StatusGame::play, false}, {StatusGame::start, true}, {StatusGame::over, true}};
    for (const auto& [status, allowed] : cases) {
        PageWorld w;
        Modules::totalHeadStart = 1;
        StartPlay(w);
        // Set after StartPlay, which itself puts the status to play and locks the hoverbike. Each
        // case breaks just one of the two conditions.
        Modules::statusGame = status;
        Modules::allowUseHoverbike = allowed;
        Boost(*Buttons()[0]).ClickButton();
        EXPECT_EQ(Modules::totalHeadStart, 1);
    }
}

// The first-run guide: the score booster does nothing, the head start works only at the guide's last
// step, which it ends.
TEST(PageBoostTest, DuringTheGuideOnlyTheHeadStartAtStepFiveCounts) {
    struct Case {
        std::string code;
        int step;
        bool used;
    };
    const Case cases[] = {{"scoreBooster", 5, false},
                          {"scoreBooster", 2, false},
                          {"headStart", 2, false},
                          {"headStart", 4, false},
                          {"headStart", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at step " << c.step);
        PageWorld w;
        Modules::totalHeadStart = 2;
        Modules::totalScoreBooster = 2;
        StartPlay(w);
        // StartPlay writes "NO" here, so the guide can be switched on only afterwards.
        Modules::gameGuide = "YES";
        Modules::stepGuide = c.step;
        // Unlocked in every case, so a head start that is refused is refused because of the
        // guide's step.
        Modules::allowUseHoverbike = true;
        Modules::panelGameGuide->SetActive(true);
        Modules::panelGameGuide->FindDescendant("IconItemBuy")->SetActive(true);
        for (engine::GameObject* button : Buttons())
            if (Boost(*button).codeItem == c.code) Boost(*button).ClickButton();
        const int left = c.code == "headStart" ? Modules::totalHeadStart : Modules::totalScoreBooster;
        // Both counts start at 2. A head start at step 5 leaves 1, sets the guide to "NO", moves
        // the step to 6 and hides the icon; in the other cases all four stay as they were.
        EXPECT_EQ(left, c.used ? 1 : 2);
        EXPECT_EQ(Modules::gameGuide, c.used ? "NO" : "YES");
        EXPECT_EQ(Modules::stepGuide, c.used ? 6 : c.step);
        EXPECT_EQ(Modules::panelGameGuide->FindDescendant("IconItemBuy")->activeSelf(), !c.used);
        w.Seconds(1.1f);
        EXPECT_EQ(Modules::panelGameGuide->activeSelf(), !c.used) << "the guide goes a second after its end";
    }
}

// The last head start in the guide closes its button; the guide still goes a second later.
TEST(PageBoostTest, TheGuideEndsEvenWhenItsHeadStartButtonCloses) {
    PageWorld w;
    // With a single head start the press takes the count to 0 and closes the button, so the
    // guide's delayed end has to happen without an active button.
    Modules::totalHeadStart = 1;
    StartPlay(w);
    Modules::gameGuide = "YES";
    Modules::stepGuide = 5;
    Modules::allowUseHoverbike = true;
    Modules::panelGameGuide->SetActive(true);
    Boost(*Buttons()[0]).ClickButton();
    w.Seconds(1.1f);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(Modules::panelGameGuide->activeSelf());
}

// When the lower button closes, the one above drops into its place.
TEST(PageBoostTest, TheRemainingButtonDropsIntoTheFreedPlace) {
    PageWorld w;
    Modules::totalHeadStart = 1;
    Modules::totalScoreBooster = 2;
    StartPlay(w);
    Modules::SetAllowHoverbike(true);
    ASSERT_EQ(Buttons().size(), 2u);
    // Taken before the press, while the booster is still second in the list. Comparing addresses
    // later shows that the same button moved down and was not made anew.
    engine::GameObject& booster = *Buttons()[1];
    Boost(*Buttons()[0]).ClickButton();
    w.Seconds(1.0f);
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0], &booster);
    EXPECT_NEAR(booster.transform().localPosition().y, 0.0f, 1.0f);

    // After a run's rewards the buttons are made again from the counts.
    Modules::totalHeadStart = 3;
    w.page->ReCreateButtonItemBuys();
    w.Frame();
    // The counts are now 3 and 2, so each boost gets a button. A booster button left over from
    // before would make it three.
    EXPECT_EQ(Buttons().size(), 2u);
}
