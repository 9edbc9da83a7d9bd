#include "lang/AllLanguages.h"
#include "PageWorld.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace {

bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

} // namespace

// How the menu starts a run: a tap plays its own sound; a Play button on another page (autoTapPlay) has
// played its sound already and skips the menu; the rate request waits for the third launch with no
// rating given, and never comes when the run starts at once.
TEST(PageMenuTest, CheckTapNowStartsAtOnceOrSchedulesTheRateRequest) {
    struct Case {
        bool autoTapPlay;
        int totalUseGame;
        int clickRate;
        bool starts;
        bool rateScheduled;
    };
    const Case cases[] = {
        {true, 5, 0, true, false},
        {false, 3, 0, false, true},
        {false, 2, 0, false, false},
        {false, 4, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto " << c.autoTapPlay << " launches " << c.totalUseGame
                                        << " rate " << c.clickRate);
        PageWorld w;
        Modules::autoTapPlay = c.autoTapPlay;
        Modules::totalUseGame = c.totalUseGame;
        Modules::clickRate = c.clickRate;
        w.page->CheckTapNow();
        w.Frame();
        EXPECT_EQ(w.transition().IsInState(PageMainGame::kStatePlay), c.starts);
        EXPECT_EQ(w.IsPlaying("police"), c.starts);
        EXPECT_FALSE(w.IsPlaying("tap")) << "no tap sound without a tap";
        EXPECT_FALSE(Modules::autoTapPlay);
        EXPECT_EQ(w.page->IsInvoking(PageMainGame::kShowRateBoxMethod), c.rateScheduled);
    }
}

TEST(PageMenuTest, TheTapToPlayControlPlaysTheTapSoundAndTheTransitionEndsInTheStartSequence) {
    PageWorld w;
    w.Tap(*tolvane::FindTapToPlay(w.tw.world()));
    EXPECT_TRUE(w.IsPlaying("tap"));
    EXPECT_TRUE(w.IsPlaying("police"));
    EXPECT_EQ(Modules::statusGame, StatusGame::menu) << "the menu slides away first";
    w.Seconds(PageMainGame::kTransitionSeconds + 0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::start);
    EXPECT_FALSE(Shown(w.page->containUIMenu));
    EXPECT_TRUE(w.IsPlaying("surprise"));
    // A second tap in the meantime starts nothing more.
    w.page->ClickPlayGame(true);
    EXPECT_EQ(Modules::statusGame, StatusGame::start);
}

// On the third launch the rate dialog shows a second after the menu, unless another dialog is open then
// or the player has left the menu (tapped play or opened another page).
TEST(PageMenuTest, TheRateDialogShowsASecondAfterTheMenuOnlyIfTheMenuIsStillThere) {
    enum class Then { nothing, dialogOpen, tappedPlay, otherPage };
    const std::pair<Then, bool> cases[] = {{Then::nothing, true},
                                           {Then::dialogOpen, false},
                                           {Then::tappedPlay, false},
                                           {Then::otherPage, false}};
    for (const auto& [then, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(then));
        PageWorld w(false);
        Modules::totalUseGame = 3;
        w.Frame(); // the page starts: the menu shows
        switch (then) {
        case Then::nothing:
            break;
        case Then::dialogOpen:
            w.otherDialog->SetActive(true);
            break;
        case Then::tappedPlay:
            w.page->ClickPlayGame(true);
            break;
        case Then::otherPage:
            w.page->containMainGame->SetActive(false);
            break; // as a page button does
        }
        w.Seconds(0.9f);
        EXPECT_FALSE(w.rateBox->activeSelf());
        w.Seconds(0.2f);
        EXPECT_EQ(w.rateBox->activeSelf(), shown);
    }
}

// The way back after a run: each step's result depends on the steps before it (the run values reset
// before the characters and the tap check, the labels written from the hub's totals).
TEST(PageMenuTest, ResetGameBringsBackTheMenuFromTheEndOfARun) {
    PageWorld w;
    Modules::statusGame = StatusGame::over;
    Modules::coinPlayer = 17;
    Modules::scorePlayer = 2000.0f;
    Modules::totalSkis = 9;
    Modules::totalKey = 4;
    Modules::totalCoin = 1234;
    Modules::textCoinPlay->text = "17";
    w.page->containUIMenu->SetActive(false);
    w.page->containUIPlay->SetActive(true);
    w.pages[1]->SetActive(true); // the results page
    w.page->containMainGame->SetActive(false);
    w.rateBox->SetActive(true);
    engine::GameObject& leftover = w.tw.world().CreateObject("OldButton", Modules::containButtonBuy.get());
    const engine::Handle<engine::GameObject> leftoverHandle = &leftover;
    Modules::autoTapPlay = true; // the results page's Play button
    w.transition().Play(PageMainGame::kStateRunning); // where the last run left the page's transition

    w.page->ResetGame();
    w.Frame();
    EXPECT_EQ(Modules::coinPlayer, 0);
    EXPECT_EQ(Modules::scorePlayer, 0.0f);
    EXPECT_EQ(Modules::textCoinPlay->text, "0");
    EXPECT_TRUE(Shown(w.page->containUIMenu));
    EXPECT_FALSE(Shown(w.page->containUIPlay));
    EXPECT_TRUE(Shown(w.page->containMainGame));
    EXPECT_FALSE(w.pages[1]->activeSelf());
    EXPECT_FALSE(w.rateBox->activeSelf());
    EXPECT_EQ(w.page->textTotalSkis->text, "9");
    EXPECT_EQ(w.page->textTotalKeys->text, "4");
    EXPECT_EQ(w.page->textTotalCoins->text, "1234");
    EXPECT_FALSE(leftoverHandle) << "the last run's boost buttons are gone";
    // The tap check comes last: the run starts from a reset status, without the tap sound.
    EXPECT_TRUE(w.transition().IsInState(PageMainGame::kStatePlay));
    EXPECT_FALSE(w.IsPlaying("tap"));
    w.Seconds(PageMainGame::kTransitionSeconds + 0.05f);
    EXPECT_EQ(Modules::statusGame, StatusGame::start);
}

// Gains while the menu shows rise as a plus number at their counter, and the counter follows 0.3 s later;
// the counters look every 2 s.
TEST(PageMenuTest, GainingKeysInTheMenuShowsThePlusNumberAndTheLabelLater) {
    PageWorld w;
    const int before = Modules::totalKey;
    const std::string skisBefore = w.page->textSkis->text;
    w.Seconds(1.0f);
    Modules::totalKey = before + 3;
    w.Seconds(1.0f); // the 2 s look
    w.Frame();
    engine::GameObject* counter = w.page->parentKey->parentObject();
    engine::GameObject* effect = nullptr;
    for (engine::GameObject* child : counter->children())
        if (child->FindDescendant("TextXPoint") != nullptr) effect = child;
    ASSERT_NE(effect, nullptr) << "the plus number rises at the key counter";
    EXPECT_EQ(effect->FindDescendant("TextXPoint")->GetComponent<engine::Label>()->text, "+3");
    EXPECT_EQ(w.page->textKey->text, std::to_string(before)) << "not yet";
    w.Seconds(0.3f);
    EXPECT_EQ(w.page->textKey->text, std::to_string(before + 3));
    EXPECT_EQ(w.page->textSkis->text, skisBefore) << "the hoverboards did not change";
}

TEST(PageMenuTest, TheContinueOffersLabelsAndTheRelabelling) {
    PageWorld w;
    auto& need = w.tw.world().CreateObject("TextNeedKeys").AddComponent<engine::Label>();
    auto& have = w.tw.world().CreateObject("TextTotalKeySave").AddComponent<engine::Label>();
    w.page->textNeedKeys = &need;
    w.page->textTotalKeySave = &have;
    Modules::totalKey = 7;
    Modules::indexLanguage = 2; // French
    w.page->UpdateKeys();
    w.page->UpdateNeedKeys(8);
    EXPECT_EQ(have.text, "7");
    EXPECT_EQ(need.text, AllLanguages::playKeyNeed[2] + " 8");
    w.page->ChangeAllLanguage();
    EXPECT_EQ(w.page->textTapToPlay->text, AllLanguages::menuTapToPlay[2]);
    EXPECT_EQ(w.page->textButShop->text, AllLanguages::menuShop[2]);
    EXPECT_EQ(w.page->textNoteGetFree->text, AllLanguages::menuGetFree[2]);
}
