#include "DialogWorld.h"

#include <gtest/gtest.h>

// The back key that opens a dialog from the main page does not also close it; the next press closes
// that dialog only, and the page does not open it again while it closes.
TEST(DialogBackKeyTest, BackOpensFromThePageAndTheNextPressClosesOnlyThatDialog) {
    for (const StatusGame status : {StatusGame::menu, StatusGame::play}) {
        SCOPED_TRACE(status == StatusGame::menu ? "settings from the menu" : "pause in a run");
        DialogWorld w;
        Modules::statusGame = status;
        engine::GameObject& dialog =
            status == StatusGame::menu ? w.setting->gameObject() : w.pause->gameObject();
        engine::GameObject& other =
            status == StatusGame::menu ? w.pause->gameObject() : w.setting->gameObject();
        w.PressBack();
        EXPECT_TRUE(DialogWorld::Up(dialog));
        w.Frame(30);
        EXPECT_TRUE(DialogWorld::Up(dialog));
        w.PressBack();
        EXPECT_FALSE(DialogWorld::Up(dialog));
        w.Frame(30);
        EXPECT_FALSE(dialog.activeSelf());
        EXPECT_FALSE(other.activeSelf());
        if (status == StatusGame::play) {
            EXPECT_TRUE(DialogWorld::Up(*w.countdown)) << "back resumes";
        }
    }
}

// Over the settings (and over the pause), the language list takes the back key alone.
TEST(DialogBackKeyTest, TheLanguageListClosesAloneOverTheSettingsAndThePause) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "over the pause" : "over the menu");
        DialogWorld w;
        Modules::statusGame = paused ? StatusGame::play : StatusGame::menu;
        if (paused) {
            w.pw.page->ButtonPauseGameClick();
            w.Frame();
        }
        w.pw.page->ButtonSettingClick();
        w.Frame();
        w.setting->ButtonLanguageClick();
        w.Frame(20);
        w.PressBack();
        EXPECT_FALSE(DialogWorld::Up(w.list->gameObject()));
        EXPECT_TRUE(DialogWorld::Up(w.setting->gameObject()));
        if (paused) {
            EXPECT_TRUE(DialogWorld::Up(w.pause->gameObject()));
        }
        w.Frame(20);
        w.PressBack();
        EXPECT_FALSE(DialogWorld::Up(w.setting->gameObject()));
        if (paused) {
            EXPECT_TRUE(DialogWorld::Up(w.pause->gameObject())) << "the pause stays under the settings";
        }
    }
}

TEST(DialogBackKeyTest, BackClosesTheRateDialogWithoutRating) {
    DialogWorld w;
    w.pw.page->ButtonRateClick();
    w.Frame();
    ASSERT_TRUE(DialogWorld::Up(*w.pw.rateBox));
    w.PressBack();
    EXPECT_FALSE(DialogWorld::Up(*w.pw.rateBox));
    EXPECT_EQ(Modules::clickRate, 0);
}

// A tap on the menu's settings button lands before the frame's behaviours run: a back press in that
// same frame is not taken as closing the dialog it has just opened.
TEST(DialogBackKeyTest, ABackPressInTheFrameATapOpensTheDialogLeavesItOpen) {
    DialogWorld w;
    const engine::GameObject* button = w.pw.page->containUIMenu->FindDescendant("ButtonSetting");
    ASSERT_NE(button, nullptr);
    glm::vec2 point{0.0f};
    ASSERT_TRUE(tolvane::elements::ScreenCentre(*button, point));
    w.pw.tw.input().PointerDown(1, point);
    w.Frame();
    w.pw.tw.input().PointerUp(1, point);
    w.PressBack();
    EXPECT_TRUE(DialogWorld::Up(w.setting->gameObject()));
}
