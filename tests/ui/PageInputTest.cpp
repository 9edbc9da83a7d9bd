/*
 * Checks how the main page turns presses, drags, taps and keys into swipes, hero moves, hoverboard
 * rides and dialogs. PageWorld builds a world with a page and, on request, a hero in a run, and
 * feeds them from an engine::Input of its own. Its helpers feed an event and then step a frame, so
 * a test can read the page's fields or a HeroMove straight after the call. Modules holds static
 * state that each PageWorld sets anew, so no two of them are alive at once.
 */
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/hero/HeroController.h"
#include "TempDir.h"
#include "TestWorld.h"
#include "platform/ui/Canvas.h"
#include "scenes/main/MenuLayout.h"
#include "ui/main/PageMainGame.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr int kFinger = 1;
constexpr glm::vec2 kMiddle{240.0f, 400.0f}; // on every screen the tests use

// The main page on the main camera of the main page's container, fed through engine::Input. With a hero
// the run is under way on flat ground between the side walls.
struct PageWorld {
    TestWorld tw;
    engine::Input input;
    // The services installed by this scope point at input, so it is declared after input and
    // destroyed before it.
    std::unique_ptr<engine::Engine::Scope> scope;
    PageMainGame* page = nullptr;
    HeroController* hero = nullptr;

    // The current services are copied and only the input is replaced. The scope and the screen
    // size are in place before the page and its canvas are created, so their first frame already
    // runs with this input and this screen.
    explicit PageWorld(glm::ivec2 screen = {480, 800}, bool withHero = false) {
        engine::EngineServices services = engine::Engine::services();
        services.input = &input;
        scope = std::make_unique<engine::Engine::Scope>(services);
        input.SetScreenSize(screen);
        engine::GameObject& main = tw.world().CreateObject("MainGame");
        Modules::containMainGame = &main;
        page = &tw.world().CreateObject("MainCamera", &main).AddComponent<PageMainGame>();
        // The page hears fingers through the swipe surface on its canvas.
        engine::GameObject& canvas = tw.world().CreateObject("PageCanvas");
        canvas.AddComponent<engine::Canvas>();
        tolvane::BuildSwipeSurface(tw.world(), canvas, *page);
        Frame(); // the page starts: back to the menu
        if (withHero) {
            Modules::gameGuide = "NO"; // the first-run guide keeps the hoverboard for its own step
            tw.AddGround(-60.0f, 240.0f);
            tw.AddSideWalls();
            hero = &tw.AddHero();
            tw.StartRun();
            tw.Settle();
            Frame();
        }
    }

    // One frame over what was fed since the last one.
    void Frame(int count = 1) {
        // The world steps before BeginFrame opens the next input frame, so events fed since the
        // last call are still there for the first step. With a count above one, the later steps
        // run without new events.
        for (int i = 0; i < count; ++i) {
            tw.Frames(1);
            input.BeginFrame();
        }
    }
    // Adding 0.5 rounds to the nearest frame: at 1/60 s a frame, 0.2 s gives 12 frames even if the
    // division comes out at 11.99.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / tw.frameTime() + 0.5f)); }
    void Press(glm::vec2 p, int finger = kFinger) {
        input.PointerDown(finger, p);
        Frame();
    }
    void Drag(glm::vec2 p, int finger = kFinger) {
        input.PointerMove(finger, p);
        Frame();
    }
    // The finger is lifted at the screen's origin, wherever it was before, so the jump to that
    // point must not be taken for a swipe.
    void Release(int finger = kFinger) {
        input.PointerUp(finger, {0.0f, 0.0f});
        Frame();
    }
    // Down and up arrive in the same frame, so the page has to notice a press whose finger is
    // already gone when the world steps.
    void Tap(glm::vec2 p) {
        input.PointerDown(kFinger, p);
        input.PointerUp(kFinger, p);
        Frame();
    }
    void Key(engine::Key key) {
        input.PressKey(key);
        Frame();
    }
};

// What the page's swipe did to the hero.
struct HeroMove {
    // The lane the hero is heading for, which changes as soon as the swipe is accepted: -1 is left
    // of the starting lane and 1 is right of it.
    int lane = 0;
    bool jumping = false;
    bool rolling = false;
    int queued = 0;
    bool operator==(const HeroMove&) const = default;
};

// Copies the values out, so that a move can still be compared after its PageWorld and the hero in
// it are destroyed. The jump flag is turned round because doneJumpHero is true while no jump is
// going on.
HeroMove MoveOf(const HeroController& hero) {
    return {hero.numberLaneNew, !hero.doneJumpHero, hero.isDown, hero.addMoreMove};
}

} // namespace

TEST(PageInputTest, ASwipeIsRecognisedPastTheScreensThresholdAndATieIsVertical) {
    // Default sensitivity 60: 48 reference pixels. On 1080 x 1920 that is 108 pixels across, 115.2 up.
    struct Case {
        glm::ivec2 screen;
        glm::vec2 move;
        const char* swipe;
    };
    // The threshold must be passed, not just met: 48 pixels at 480 wide and 108 at 1080 wide give
    // no swipe, one more does. Positive y is up. In the 109, 10 row the longer axis decides, so
    // the small vertical part is ignored.
    const Case cases[] = {
        {{480, 800}, {48.0f, 0.0f}, ""},
        {{480, 800}, {49.0f, 0.0f}, "right"},
        {{480, 800}, {0.0f, -49.0f}, "down"},
        {{480, 800}, {0.0f, 48.0f}, ""},
        {{1080, 1920}, {108.0f, 0.0f}, ""},
        {{1080, 1920}, {109.0f, 10.0f}, "right"},
        {{1080, 1920}, {-109.0f, 0.0f}, "left"},
        {{1080, 1920}, {0.0f, 115.0f}, ""},
        {{1080, 1920}, {0.0f, 116.0f}, "up"},
        // A perfect diagonal is vertical: past the horizontal threshold it still waits for the vertical one.
        {{1080, 1920}, {110.0f, 110.0f}, ""},
        {{1080, 1920}, {200.0f, 200.0f}, "up"},
        {{1080, 1920}, {-200.0f, -200.0f}, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.x << "x" << c.screen.y << " move " << c.move.x << "," << c.move.y);
        PageWorld w(c.screen);
        w.Press(kMiddle);
        w.Drag(kMiddle + c.move);
        EXPECT_EQ(w.page->oldSwipe, c.swipe);
        // firstSwipe is true while the press may still swipe, so it stays set in the rows that
        // expect no swipe.
        EXPECT_EQ(w.page->firstSwipe, std::string(c.swipe).empty()) << "a swipe ends the press's swiping";
    }
}

TEST(PageInputTest, SensitivityShiftsBothThresholdsFromTheirConfiguredValues) {
    // Around the configured 50 the threshold drops by one pixel for every five points of
    // sensitivity, in whole pixels: 60 gives 48, while 47 and 53 give 51 and 49. Outside 0 to 100
    // the sensitivity is held at the nearer end, so 150 gives 40 and -20 gives 60.
    const std::pair<int, float> cases[] = {{0, 60.0f},  {47, 51.0f},  {50, 50.0f},  {53, 49.0f},
                                           {60, 48.0f}, {100, 40.0f}, {150, 40.0f}, {-20, 60.0f}};
    PageWorld w;
    EXPECT_FLOAT_EQ(w.page->minSwipeDistX, 48.0f) << "the page starts at the saved sensitivity";
    for (const auto& [sensitivity, threshold] : cases) {
        SCOPED_TRACE(sensitivity);
        Modules::valueSensitivity = sensitivity;
        Modules::UpdateValueSensitivity();
        EXPECT_FLOAT_EQ(w.page->minSwipeDistX, threshold);
        EXPECT_FLOAT_EQ(w.page->minSwipeDistY, threshold);
    }
    // Unequal origins show that each axis keeps its own and that the shift is added, not
    // multiplied: sensitivity 60 takes 2 off both, giving 68 and 28, where a factor of 48/50 would
    // give 67.2 and 28.8.
    w.page->originSwipeDistX = 70.0f;
    w.page->originSwipeDistY = 30.0f;
    Modules::valueSensitivity = 60;
    Modules::UpdateValueSensitivity();
    EXPECT_FLOAT_EQ(w.page->minSwipeDistX, 68.0f);
    EXPECT_FLOAT_EQ(w.page->minSwipeDistY, 28.0f);
}

TEST(PageInputTest, OnePressMovesTheHeroOnceUntilItIsLifted) {
    PageWorld w({480, 800}, true);
    w.Press(kMiddle);
    w.Drag(kMiddle + glm::vec2(300.0f, 0.0f));
    w.Drag(kMiddle + glm::vec2(-300.0f, 0.0f));
    w.Drag(kMiddle + glm::vec2(-300.0f, -300.0f));
    EXPECT_EQ(w.page->oldSwipe, "right");
    EXPECT_EQ(MoveOf(*w.hero), (HeroMove{1, false, false, 0}));
    // Lets the lane change finish before the next press; a swipe made during it would be queued
    // and numberLaneNew would stay at 1. Once it is done, the left swipe leads from lane 1 back to
    // 0.
    w.Seconds(1.0f);
    w.Release();
    EXPECT_EQ(w.page->oldSwipe, "");

    w.Press(kMiddle);
    w.Drag(kMiddle + glm::vec2(-300.0f, 0.0f));
    EXPECT_EQ(w.hero->numberLaneNew, 0) << "a new press swipes again";
}

TEST(PageInputTest, AKeyAndAFingerSwipeMakeTheSameMove) {
    struct Case {
        engine::Key key;
        glm::vec2 drag;
        HeroMove expected;
    };
    const Case cases[] = {
        {engine::Key::Left, {-200.0f, 0.0f}, {-1, false, false, 0}},
        {engine::Key::Right, {200.0f, 0.0f}, {1, false, false, 0}},
        {engine::Key::Up, {0.0f, 200.0f}, {0, true, false, 0}},
        {engine::Key::Down, {0.0f, -200.0f}, {0, false, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        HeroMove byKey;
        {
            // The inner block destroys this world before the next one is built, so key and finger
            // both start from a fresh hero and never share the static state.
            PageWorld w({480, 800}, true);
            w.Key(c.key);
            byKey = MoveOf(*w.hero);
        }
        HeroMove byFinger;
        {
            PageWorld w({480, 800}, true);
            w.Press(kMiddle);
            w.Drag(kMiddle + c.drag);
            byFinger = MoveOf(*w.hero);
        }
        EXPECT_EQ(byKey, c.expected);
        EXPECT_EQ(byFinger, c.expected);
    }

    // A swipe while a lane change is under way is queued by the hero, from a key as from a new press.
    HeroMove byKeys;
    {
        PageWorld w({480, 800}, true);
        w.Key(engine::Key::Right);
        // This key comes one frame after the first, while the hero is still changing lanes. The
        // target lane therefore stays 1 and the second move shows up only as one queued move.
        w.Key(engine::Key::Left);
        byKeys = MoveOf(*w.hero);
    }
    HeroMove byPresses;
    {
        PageWorld w({480, 800}, true);
        w.Press(kMiddle);
        w.Drag(kMiddle + glm::vec2(200.0f, 0.0f));
        w.Release();
        w.Press(kMiddle);
        w.Drag(kMiddle + glm::vec2(-200.0f, 0.0f));
        byPresses = MoveOf(*w.hero);
    }
    EXPECT_EQ(byKeys, (HeroMove{1, false, false, 1}));
    EXPECT_EQ(byPresses, byKeys);
}

TEST(PageInputTest, ASecondFingerWhileTheFirstHasSwipedIsNotQueued) {
    PageWorld w({480, 800}, true);
    w.Press(kMiddle, 1);
    w.Drag(kMiddle + glm::vec2(200.0f, 0.0f), 1);
    w.Press(kMiddle, 2);
    w.Drag(kMiddle + glm::vec2(-200.0f, 0.0f), 2);
    // The page does recognise the second finger's swipe; it is the hero that gets nothing from it.
    // The first finger is still down here, unlike in the two-press case above, where it was lifted
    // in between and the second swipe was queued.
    EXPECT_EQ(w.page->oldSwipe, "left");
    EXPECT_EQ(MoveOf(*w.hero), (HeroMove{1, false, false, 0})) << "the lane change under way is not followed";
}

TEST(PageInputTest, TwoPressesCloseInTimeAndPlaceRideTheHoverboard) {
    // On a 1080-pixel-wide screen the double tap reaches 22.5 pixels.
    struct Case {
        float secondsApart;
        float pixelsApart;
        bool board;
    };
    // The reach is 10 reference pixels scaled by the width, 10 * 1080 / 480 = 22.5, and it holds
    // for the vertical offset used here too: 23 pixels miss, though the height's scale of 2.4
    // would reach 24. In time, 0.2 s falls inside the 0.25 s window and 0.3 s outside it.
    const Case cases[] = {{0.2f, 0.0f, true}, {0.3f, 0.0f, false}, {0.2f, 22.0f, true}, {0.2f, 23.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondsApart << " s, " << c.pixelsApart << " px");
        PageWorld w({1080, 1920}, true);
        w.Tap(kMiddle);
        w.Seconds(c.secondsApart);
        w.Tap(kMiddle + glm::vec2(0.0f, c.pixelsApart));
        EXPECT_EQ(Modules::useSkis, c.board);
        // A second tap that comes too late or too far away is itself remembered, as the possible
        // first half of a later double tap.
        EXPECT_EQ(w.page->oldTap == PageMainGame::kNoTap, c.board) << "a double tap forgets the tap";
    }
}

TEST(PageInputTest, TheDoubleTapMemoryLivesAfterTheLatestPressAndADoubleTapStillSwipes) {
    PageWorld w({1080, 1920}, true);
    const glm::vec2 other = kMiddle + glm::vec2(300.0f, 300.0f);
    w.Tap(kMiddle);
    w.Seconds(0.15f);
    // Too far from the first tap to pair with it, so it takes its place and must start the 0.25 s
    // afresh. If the first tap's timer still ran, it would clear the memory before the press
    // below, which comes about 0.3 s after that tap.
    w.Tap(other);
    w.Seconds(0.15f); // past the first tap's 0.25 s, within the second's
    w.Press(other);
    EXPECT_TRUE(Modules::useSkis);

    w.Drag(other + glm::vec2(200.0f, 0.0f));
    EXPECT_EQ(w.page->oldSwipe, "right");
    EXPECT_EQ(w.hero->numberLaneNew, 1);
    w.Release();

    w.Tap(kMiddle);
    EXPECT_EQ(w.page->oldTap, kMiddle);
    w.Seconds(0.3f);
    EXPECT_EQ(w.page->oldTap, PageMainGame::kNoTap) << "\"ResetDoubleTap\" ran";
}

TEST(PageInputTest, SpaceIsTheDoubleTap) {
    PageWorld w({480, 800}, true);
    const int boards = Modules::totalSkis;
    w.Key(engine::Key::Space);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, boards - 1);
}

TEST(PageInputTest, AFingerHeldThroughAPauseSwipesNothingUntilPressedAgain) {
    PageWorld w;
    w.Press(kMiddle);
    w.tw.world().clock().setTimeScale(0.0f);
    w.Drag(kMiddle + glm::vec2(200.0f, 0.0f));
    EXPECT_EQ(w.page->oldSwipe, "") << "nothing swipes while paused";
    w.tw.world().clock().setTimeScale(1.0f);
    // Measured from the original press this would be a clear left swipe, so an empty oldSwipe
    // shows that the press did not survive the pause.
    w.Drag(kMiddle + glm::vec2(-200.0f, 0.0f));
    EXPECT_EQ(w.page->oldSwipe, "") << "the held finger was let go by the pause";
    w.Release();
    w.Press(kMiddle);
    w.Drag(kMiddle + glm::vec2(-200.0f, 0.0f));
    EXPECT_EQ(w.page->oldSwipe, "left");
}

TEST(PageInputTest, TheBackKeyPausesARunOpensTheSettingsInTheMenuAndLeavesAnOpenDialogAlone) {
    struct Case {
        StatusGame status;
        bool settingsShown;
        const char* asked; // the dialog the back key asks for, or null
    };
    const Case cases[] = {{StatusGame::play, false, "pause dialog"},
                          {StatusGame::menu, false, "settings dialog"},
                          {StatusGame::over, false, nullptr},
                          {StatusGame::menu, true, nullptr},
                          {StatusGame::play, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.status) << (c.settingsShown ? " settings shown" : ""));
        testing_support::TempDir folder;
        const auto logPath = folder / "log.txt";
        std::string log;
        bool pressStarted = false;
        bool settingsOpened = false;
        {
            PageWorld w;
            engine::GameObject& settings = w.tw.world().CreateObject("MesSetting");
            settings.SetActive(c.settingsShown);
            w.page->mesSetting = &settings;
            Modules::statusGame = c.status;
            // Opened only after the world is built, so lines logged during set-up cannot be
            // mistaken for an answer to the back key.
            ASSERT_TRUE(engine::Log::OpenFile(logPath));
            // The key and a press are fed into the same frame, so one step shows both what the
            // back key asks for and whether the touch still reaches the page.
            w.input.PressKey(engine::Key::Back);
            w.input.PointerDown(kFinger, kMiddle);
            w.Frame();
            // Closed before the file is read below, so that the lines written so far are in it.
            engine::Log::CloseFile();
            pressStarted = w.page->firstSwipe;
            // A dialog that was already showing does not count as opened, which keeps the rows
            // with settings shown apart from the menu row.
            settingsOpened = !c.settingsShown && settings.activeSelf();
        }
        std::ifstream in(logPath);
        log.assign(std::istreambuf_iterator<char>(in), {});
        // This world has no pause dialog, so asking for it is a log line; its settings dialog opens.
        EXPECT_EQ(log.find("pause dialog") != std::string::npos,
                  c.asked != nullptr && std::string(c.asked) == "pause dialog")
            << "pause dialog in: " << log;
        EXPECT_EQ(settingsOpened, c.asked != nullptr && std::string(c.asked) == "settings dialog");
        EXPECT_EQ(pressStarted, !c.settingsShown) << "an open dialog covers the touch surface";
    }
}
