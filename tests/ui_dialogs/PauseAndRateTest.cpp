#include "DialogWorld.h"

#include <gtest/gtest.h>

namespace {

// A run under way with the pause dialog up, as the page's pause button leaves it.
void PauseRun(DialogWorld& w) {
    Modules::statusGame = StatusGame::play;
    w.pw.page->ButtonPauseGameClick();
    w.Frame();
}

} // namespace

TEST(PauseDialogTest, PauseFreezesTheGameRelabelsAndGreysTheVideoButton) {
    DialogWorld w;
    Modules::indexLanguage = 2;
    PauseRun(w);
    EXPECT_TRUE(DialogWorld::Up(w.pause->gameObject()));
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_EQ(w.pause->textGoHome->text, AllLanguages::playGoHome[2]);
    EXPECT_EQ(w.pause->textSetting->text, AllLanguages::playSetting[2]);
    EXPECT_EQ(w.pause->textButUpVideo->font, AllLanguages::listFontLangA[2]);
    EXPECT_FALSE(w.pause->butShareVideo->GetComponent<engine::Button>()->interactable);
}

// Resume closes the dialog and counts down on real time while the game stands still; the count's end
// restores play.
TEST(PauseDialogTest, ResumeCountsDownBeforePlayGoesOn) {
    DialogWorld w;
    PauseRun(w);
    w.pause->ButtonCloseClick();
    w.Frame();
    EXPECT_FALSE(DialogWorld::Up(w.pause->gameObject()));
    EXPECT_TRUE(DialogWorld::Up(*w.countdown));
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_EQ(w.ClicksPlaying(), 2); // the pause button's and the resume's
    w.pw.Seconds(5.0f);
    EXPECT_EQ(w.timeScale(), 1.0f);
    EXPECT_FALSE(w.countdown->activeSelf());
}

// Home, in order: the clock runs again before the track position is saved, the best score only rises,
// the coins are banked, and the menu is rebuilt with no run started (autoTapPlay is cleared first).
TEST(PauseDialogTest, HomeBanksTheRunAndRebuildsTheMenu) {
    struct Case {
        float score;
        float best;
        const char* savedBest;
    };
    const Case cases[] = {{50.0f, 100.0f, ""}, {300.0f, 100.0f, "300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        DialogWorld w;
        PauseRun(w);
        Modules::scorePlayer = c.score;
        Modules::totalScore = c.best;
        Modules::coinPlayer = 20;
        Modules::totalCoin = 5;
        Modules::autoTapPlay = true;
        w.pw.page->containUIMenu->SetActive(false);
        w.pause->ButtonHomeClick();
        EXPECT_EQ(w.track->timeScaleAsked, 1.0f);
        EXPECT_EQ(DialogWorld::Saved("SaveIndexRunTerrain"), "4");
        EXPECT_FLOAT_EQ(Modules::totalScore, std::max(c.score, c.best));
        EXPECT_EQ(DialogWorld::Saved("SaveScore"), c.savedBest);
        EXPECT_EQ(Modules::totalCoin, 25);
        EXPECT_EQ(DialogWorld::Saved("SaveCoin"), "25");
        EXPECT_FALSE(w.pause->gameObject().activeSelf());
        EXPECT_FALSE(Modules::autoTapPlay);
        EXPECT_EQ(Modules::statusGame, StatusGame::menu);
        EXPECT_EQ(Modules::coinPlayer, 0) << "the run values are reset";
        EXPECT_TRUE(w.pw.page->containUIMenu->activeSelf());
        w.Frame(3);
        EXPECT_FALSE(w.pw.transition().IsInState(PageMainGame::kStatePlay)) << "no run starts by itself";
    }
}

// Going to the store stops the automatic request for good; closing leaves it to come back.
TEST(RateDialogTest, RatingStopsTheAutomaticRequestClosingDoesNot) {
    for (const bool rates : {true, false}) {
        SCOPED_TRACE(rates ? "rate" : "close");
        DialogWorld w;
        Modules::linkChange = "https://assets.test/Others/ChangeLink.php";
        Modules::indexLanguage = 4;
        w.pw.page->ShowRateBox();
        w.Frame();
        ASSERT_TRUE(DialogWorld::Up(*w.pw.rateBox));
        EXPECT_EQ(w.rate->textTitle->text, AllLanguages::menuRate[4]);
        EXPECT_EQ(w.rate->textButton->text, AllLanguages::menuButtonRate[4]);
        EXPECT_EQ(w.rate->textNote->text, AllLanguages::menuNoteRate[4]);
        EXPECT_EQ(w.rate->textNote->font, AllLanguages::listFontLangB[4]);

        if (rates)
            w.rate->ButtonRateClick();
        else
            w.rate->ButtonCloseClick();
        w.Frame();
        EXPECT_FALSE(DialogWorld::Up(*w.pw.rateBox));
        EXPECT_EQ(Modules::clickRate, rates ? 1 : 0);
        EXPECT_EQ(DialogWorld::Saved("SaveRateGame"), rates ? "1" : "");
        EXPECT_EQ(w.device.opened.size(), rates ? 1u : 0u);
        if (rates) {
            EXPECT_EQ(w.device.opened[0], Modules::linkChange + "?index=0");
        }

        Modules::totalUseGame = 3;
        w.pw.page->CheckTapNow();
        EXPECT_EQ(w.pw.page->IsInvoking(PageMainGame::kShowRateBoxMethod), !rates);
    }
}

// Without the asset host there is no store page: nothing opens and the request stays.
TEST(RateDialogTest, NoStoreAddressOpensNothingAndKeepsTheRequest) {
    DialogWorld w;
    w.pw.page->ButtonRateClick();
    w.Frame();
    w.rate->ButtonRateClick();
    EXPECT_TRUE(w.device.opened.empty());
    EXPECT_EQ(Modules::clickRate, 0);
}
