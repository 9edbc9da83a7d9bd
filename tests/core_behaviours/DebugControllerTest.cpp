/*
 * Checks a text label used as an on-screen log: how its text is cut to the last thirty lines, how
 * a frame-rate line is added, where the overlay is placed and which setting values ask for it. The
 * timing tests build a label and a controller through the fixture, move the test world on by
 * seconds and compare the label's text with generated numbered lines. The hub's textDebug must
 * point at the label the controller was given, as the overlay test reads the label through the
 * hub.
 */
#include "core/behaviours/DebugController.h"

#include "BehaviourFixture.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "scenes/debug/DebugOverlay.h"

#include <algorithm>
#include <glm/vec4.hpp>
#include <string>

namespace {

// "first" … "last" on lines of their own.
std::string Lines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        // The separator goes before each number but the first, so the text has no trailing newline
        // that would count as one more empty line.
        if (i != first) text += '\n';
        text += std::to_string(i);
    }
    return text;
}

// Keeps a pointer to the label, so a test can read or extend the text while the controller works
// on it.
class DebugControllerTest : public BehaviourTest {
protected:
    DebugController& MakeLog(std::string text, bool checkFPS) {
        label = &world().CreateObject("TextDebug").AddComponent<engine::Label>();
        label->text = std::move(text);
        // The fields are set in the setup callback, not after AddComponent returns: the trim test
        // expects the hub to hold the label before any frame has run.
        return world().CreateObject("Debug").AddComponent<DebugController>([&](DebugController& debug) {
            debug.textDebug = label;
            debug.checkFPS = checkFPS;
        });
    }
    engine::Label* label = nullptr;
};

TEST_F(DebugControllerTest, KeepsTheLastThirtyLinesAtEachTrim) {
    struct Case {
        std::string text, kept;
    };
    // With 45 lines the first 15 go and 16 to 45 stay; exactly 30 lines are left alone. The last
    // case has two empty lines and 29 numbers, 31 in all, so one empty line is dropped and the
    // other stays.
    const Case cases[] = {
        {Lines(1, 45), Lines(16, 45)},
        {Lines(1, 31), Lines(2, 31)},
        {Lines(1, 30), Lines(1, 30)},
        {"", ""},
        {std::string("\n\n").append(Lines(1, 29)),
         std::string("\n").append(Lines(1, 29))}, // empty lines count
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugController::LastLines(c.text, 30), c.kept) << c.text;
}

TEST_F(DebugControllerTest, TrimsEveryThreeSecondsEvenWhileTheGameIsPaused) {
    MakeLog(Lines(1, 45), false);
    EXPECT_EQ(Modules::textDebug.get(), label);
    // At time scale 0 the game clock stands still, so a trim that comes now must be paced by real
    // time.
    world().clock().setTimeScale(0.0f);
    // 2.9 s is just short of the first trim and the next 0.2 s carries the clock past 3 s.
    test.Seconds(2.9);
    EXPECT_EQ(label->text, Lines(1, 45));
    test.Seconds(0.2);
    EXPECT_EQ(label->text, Lines(16, 45));

    // The 30 kept lines and 15 new ones make 45 again. The next 3 s reach the second trim, which
    // drops 16 to 30, so the trim is shown to repeat.
    label->text.append("\n").append(Lines(46, 60));
    test.Seconds(3.0);
    EXPECT_EQ(label->text, Lines(31, 60));
    EXPECT_EQ(label->text.find("FPS"), std::string::npos) << "checkFPS is off";
}

TEST_F(DebugControllerTest, AddsTheFrameRateOnceASecond) {
    MakeLog("log", true);
    // The whole test lasts 2.1 s, which stays below the three-second trim, so the line count at
    // the end comes from the added lines alone.
    test.Seconds(0.9);
    EXPECT_EQ(label->text, "log");
    test.Seconds(0.2);
    const std::string prefix = "log\nFPS:";
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check. It must pass before substr and stof read the number behind the prefix.
    ASSERT_EQ(label->text.rfind(prefix, 0), 0u) << label->text;
    EXPECT_NEAR(std::stof(label->text.substr(prefix.size())), 60.0f, 0.01f); // 1/60 s frames
    test.Seconds(1.0);
    // "log" and two frame-rate lines are joined by two newlines: one line came at 1 s and one at 2
    // s.
    EXPECT_EQ(std::count(label->text.begin(), label->text.end(), '\n'), 2);
}

TEST_F(DebugControllerTest, TheOverlaySitsInTheTopLeftCornerAndTakesNoTouches) {
    engine::GameObject& canvasObject = world().CreateObject("Canvas");
    const auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    DebugController& debug = tolvane::BuildDebugOverlay(world(), canvasObject);
    test.Frames(1);

    ASSERT_NE(Modules::textDebug.get(), nullptr);
    EXPECT_EQ(Modules::textDebug.get(), debug.textDebug.get());
    EXPECT_TRUE(Modules::textDebug->wrap);
    const engine::GameObject& panel = debug.gameObject();
    EXPECT_FALSE(panel.GetComponent<engine::Picture>()->raycastTarget);

    // The panel's top left corner is a small margin inside the canvas's; the label lies within the panel.
    const engine::UiRect rect = engine::ObjectRect(panel);
    // Smallest x with largest y is the top left, as y grows upwards. The canvas has its origin in
    // the centre, so its own top left is (-half.x, half.y), and the panel's corner must lie less
    // than 10 units inside it on both axes.
    const glm::vec4 corner =
        engine::ElementToCanvas(panel, canvas) * glm::vec4(rect.min.x, rect.max().y, 0, 1);
    const glm::vec2 half = canvas.size() * 0.5f;
    EXPECT_LT(corner.x, -half.x + 10.0f);
    EXPECT_GT(corner.x, -half.x);
    EXPECT_LT(corner.y, half.y);
    EXPECT_GT(corner.y, half.y - 10.0f);
    const engine::GameObject& text = Modules::textDebug->gameObject();
    const engine::UiRect textRect = engine::ObjectRect(text);
    EXPECT_GT(textRect.size.x, 0.0f);
    EXPECT_LT(textRect.size.x, rect.size.x);
    EXPECT_LT(textRect.size.y, rect.size.y);
}

TEST_F(DebugControllerTest, TheOverlayIsWantedOnlyWhenItsSettingIsOn) {
    EXPECT_FALSE(tolvane::DebugOverlayWanted()) << "no settings installed";
    struct Case {
        const char* value;
        bool wanted;
    };
    for (const Case c : {Case{"1", true}, Case{"On", true}, Case{"yes", true}, Case{"TRUE", true},
                         Case{"0", false}, Case{"", false}, Case{"off", false}, Case{"2", false}}) {
        // A new config for each value keeps the "unset" check true in every round. It is declared
        // before the scope and so outlives it, which matters because the services hold a plain
        // pointer to it.
        engine::AppConfig config;
        engine::EngineServices services = engine::Engine::services();
        services.config = &config;
        const engine::Engine::Scope scope(services);
        EXPECT_FALSE(tolvane::DebugOverlayWanted()) << "unset";
        config.Set(engine::AppConfig::kDebugOverlay, c.value);
        EXPECT_EQ(tolvane::DebugOverlayWanted(), c.wanted) << c.value;
    }
}

} // namespace
