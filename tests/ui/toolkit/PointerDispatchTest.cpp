#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/PointerRelay.h"
#include "platform/ui/ScrollRect.h"
#include "TempDir.h"
#include "UiFixture.h"

namespace {

using ui_test::UiFixture;

constexpr glm::vec2 kA{-100, 0};
constexpr glm::vec2 kB{100, 0};
constexpr glm::vec2 kEmpty{0, 300};

// Where a finger goes between down and up decides the click: only a release over the handler that was
// pressed clicks it, wherever the finger wandered meanwhile (no one here takes drags).
TEST(PointerDispatchTest, AClickNeedsTheReleaseOverThePressedHandler) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path; // down at the first point, up at the last
        long aClicks;
        long bClicks;
    };
    const Case cases[] = {
        {"tap", {kA, kA}, 1, 0},
        {"a wobble under the drag threshold", {kA, kA + glm::vec2(4, -3), kA}, 1, 0},
        {"out and back", {kA, kEmpty, kA}, 1, 0},
        {"onto another button", {kA, kB}, 0, 0},
        {"off into nothing", {kA, kEmpty}, 0, 0},
        {"down on nothing, up on a button", {kEmpty, kB}, 0, 0},
    };
    for (const Case& c : cases) {
        UiFixture f;
        f.AddButton(f.Box("A", kA, {120, 80}), "Clicked");
        f.AddButton(f.Box("B", kB, {120, 80}), "Up");
        f.Down(c.path.front());
        f.Frame();
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            f.Move(c.path[i]);
            f.Frame();
        }
        f.Move(c.path.back());
        f.Up(c.path.back());
        f.Frame();
        EXPECT_EQ(f.recorder->Count("Clicked"), c.aClicks) << c.name;
        EXPECT_EQ(f.recorder->Count("Up"), c.bClicks) << c.name;
        EXPECT_FALSE(f.ui().pointers().AnyPress()) << c.name;
    }
}

// A button on a scroll list's content: a drag past the threshold goes to the list, which moves, and the
// button's click is called off even though the finger lifts over it; a short tap still clicks. The
// button shows its pressed tint only while a finger is down on it.
TEST(PointerDispatchTest, AScrollListTakingTheDragCallsOffTheButtonsClick) {
    UiFixture f;
    auto& viewport = f.Box("List", {0, 0}, {300, 400});
    auto& content = f.Element("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 1200}, {0, 0}, &viewport);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    viewport.AddComponent<engine::Picture>();
    auto& rowObject = f.Element("Row", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {280, 300}, {0, 0}, &content);
    auto& row = f.AddButton(rowObject, "Clicked");
    f.Frame();

    const glm::vec2 onRow{0, 100};
    f.Down(onRow);
    f.Frame();
    EXPECT_TRUE(row.pressed());
    EXPECT_EQ(row.tint(), row.pressedColor);
    f.Move(onRow + glm::vec2(0, 40)); // the drag begins here
    f.Frame();
    f.Move(onRow + glm::vec2(0, 60));
    f.Up(onRow + glm::vec2(0, 60)); // still over the row, which moved up with the list
    f.Frame();
    EXPECT_EQ(f.recorder->Count("Clicked"), 0);
    EXPECT_FALSE(row.pressed());
    EXPECT_EQ(row.tint(), row.normalColor);
    EXPECT_NEAR(content.transform().localPosition().y, 200.0f + 20.0f, 1e-3f)
        << "the list follows the finger from where the drag began";

    f.Frame(60); // let it settle
    f.Tap(onRow);
    EXPECT_EQ(f.recorder->Count("Clicked"), 1);
}

// Held comes every frame a finger stays down, wherever it is, until it lifts; two fingers are two
// independent presses that may lift in the same frame; a finger reported down again without having
// lifted ends its first press instead of leaving the button stuck pressed.
TEST(PointerDispatchTest, HeldEveryFrameAndTwoFingersAtOnce) {
    UiFixture f;
    auto& surface = f.Box("Surface", {0, -200}, {480, 300});
    surface.AddComponent<engine::Picture>();
    auto& relay = surface.AddComponent<engine::PointerRelay>();
    relay.receiver = f.recorder;
    relay.heldMethod = "Held";
    auto& a = f.AddButton(f.Box("A", kA, {120, 80}), "Clicked");
    f.AddButton(f.Box("B", kB, {120, 80}), "Down");

    f.Down({0, -200}, 3);
    f.Frame();
    f.Move({0, 200}, 3); // off the surface: still held
    f.Frame(4);
    EXPECT_EQ(f.recorder->Count("Held"), 5);
    f.Up({0, 200}, 3);
    f.Frame(3);
    EXPECT_EQ(f.recorder->Count("Held"), 5) << "nothing held after the lift";

    f.Down(kA, 1);
    f.Down(kB, 2);
    f.Frame();
    f.Up(kA, 1);
    f.Up(kB, 2);
    f.Frame();
    EXPECT_EQ(f.recorder->Count("Clicked"), 1);
    EXPECT_EQ(f.recorder->Count("Down"), 1);

    f.Down(kA, 1);
    f.Down(kB, 2);
    f.Frame();
    f.Up(kB, 1); // finger 1 lifts over B: neither clicks from it
    f.Frame();
    EXPECT_EQ(f.recorder->Count("Clicked"), 1);
    EXPECT_TRUE(f.ui().pointers().AnyPress()) << "finger 2 is still down";
    f.Up(kB, 2);
    f.Frame();
    EXPECT_EQ(f.recorder->Count("Down"), 2);

    f.Down(kA, 1);
    f.Frame();
    f.Down(kEmpty, 1); // its lift was lost
    f.Frame();
    EXPECT_FALSE(a.pressed());
    EXPECT_FALSE(f.ui().pointers().AnyPress());
    EXPECT_EQ(f.recorder->Count("Clicked"), 1);
}

// The swipe surface passes its events to the page's methods by name, with the event readable from the
// relay during the call; a name the receiver does not declare, or a receiver that is gone, is logged
// and nothing breaks.
TEST(PointerDispatchTest, ThePointerRelayCallsItsReceiversMethodsByName) {
    UiFixture f;
    auto& surface = f.Box("Surface", {0, 0}, {480, 800});
    surface.AddComponent<engine::Picture>();
    auto& relay = surface.AddComponent<engine::PointerRelay>();
    relay.receiver = f.recorder;
    relay.downMethod = "Down";
    relay.upMethod = "Up";
    relay.clickMethod = "Clicked";

    f.Down({-50, 20}, 2);
    f.Frame();
    EXPECT_EQ(relay.lastEvent().fingerId, 2);
    EXPECT_NEAR(relay.lastEvent().canvasPosition.x, -50.0f, 1e-3f);
    f.Up({-50, 20}, 2);
    f.Frame();
    EXPECT_EQ(f.recorder->calls, (std::vector<std::string>{"Down", "Up", "Clicked"}));

    testing_support::TempDir dir;
    const std::filesystem::path logPath = dir / "log.txt";
    ASSERT_TRUE(engine::Log::OpenFile(logPath));
    relay.heldMethod = "NoSuchMethod";
    f.Down({0, 0});
    f.Frame(2);
    f.Up({0, 0});
    f.Frame();
    f.tw.world().Destroy(*f.receiverObject);
    f.Frame();
    f.Tap({0, 0});
    engine::Log::CloseFile();

    std::ifstream in(logPath);
    const std::string log{std::istreambuf_iterator<char>(in), {}};
    const std::string missing = "\"NoSuchMethod\" to ui_test::Recorder reached nobody";
    EXPECT_NE(log.find(missing), std::string::npos) << log;
    EXPECT_EQ(log.find(missing), log.rfind(missing)) << "logged once, not every frame: " << log;
    EXPECT_NE(log.find("\"Down\" to PointerRelay reached nobody: its receiver is gone"), std::string::npos) << log;
}

} // namespace
