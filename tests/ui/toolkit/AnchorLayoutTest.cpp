#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using ui_test::ScreenRect;
using ui_test::UiFixture;

void ExpectRect(const ScreenRect& actual, glm::vec2 min, glm::vec2 max, const std::string& what) {
    constexpr float kPixel = 0.05f;
    EXPECT_NEAR(actual.min.x, min.x, kPixel) << what;
    EXPECT_NEAR(actual.min.y, min.y, kPixel) << what;
    EXPECT_NEAR(actual.max.x, max.x, kPixel) << what;
    EXPECT_NEAR(actual.max.y, max.y, kPixel) << what;
}

// Built once on the reference screen, then the window changes shape: a top-right corner badge, a centred
// panel, a bottom bar stretched across with 20-pixel margins, and a button pinned to the bar's top-left
// corner. Each lands where its anchors say, in screen pixels, at every size (the canvas blends width and
// height: both large screens here scale by sqrt(5.4)).
TEST(AnchorLayoutTest, ElementsLandOnTheirAnchorsAtEveryScreenSizeAndStayThereAcrossResizes) {
    UiFixture f;
    auto& corner = f.Element("Corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10});
    auto& centre = f.Element("Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
    auto& bar = f.Element("Bar", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 80}, {0, 20});
    auto& pinned = f.Element("Pinned", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {5, -5}, &bar);
    f.Frame();

    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    const Case cases[] = {
        {{480, 800}, 1.0f}, {{1080, 1920}, 2.3237900f}, {{1920, 1080}, 2.3237900f}, {{480, 800}, 1.0f}};
    for (const Case& c : cases) {
        f.tw.input().SetScreenSize(c.screen);
        f.Frame();
        const glm::vec2 screen(c.screen);
        const float s = c.scale;
        const std::string at = std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y);
        ASSERT_NEAR(f.canvas->scaleFactor(), s, 1e-4f) << at;

        ExpectRect(f.ScreenRectOf(corner), screen - glm::vec2(110, 60) * s, screen - glm::vec2(10, 10) * s,
                   "corner at " + at);
        ExpectRect(f.ScreenRectOf(centre), screen * 0.5f - glm::vec2(100, 50) * s,
                   screen * 0.5f + glm::vec2(100, 50) * s, "centre at " + at);
        ExpectRect(f.ScreenRectOf(bar), glm::vec2(20, 20) * s, {screen.x - 20 * s, 100 * s}, "bar at " + at);
        ExpectRect(f.ScreenRectOf(pinned), glm::vec2(25, 65) * s, glm::vec2(55, 95) * s, "pinned at " + at);
    }
}

// A plain object between a canvas and an element passes the canvas's rectangle through; a parent's size
// set at run time moves what is anchored to its corners by the next frame.
TEST(AnchorLayoutTest, ParentsResizedAtRunTimeCarryTheirAnchoredChildren) {
    UiFixture f;
    engine::GameObject& group = f.tw.world().CreateObject("Group", f.canvasObject);
    auto& topLeft = f.Element("TopLeft", {0, 1}, {0, 1}, {0, 1}, {40, 40}, {0, 0}, &group);
    auto& panel = f.Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0});
    auto& inPanel = f.Element("InPanel", {1, 0}, {1, 0}, {1, 0}, {20, 20}, {-5, 5}, &panel);
    f.Frame();
    ExpectRect(f.ScreenRectOf(topLeft), {0, 760}, {40, 800}, "through a plain object");
    ExpectRect(f.ScreenRectOf(inPanel), {315, 305}, {335, 325}, "in the panel");

    panel.GetComponent<engine::RectTransform>()->setSizeDelta({300, 100});
    f.Frame();
    ExpectRect(f.ScreenRectOf(inPanel), {365, 355}, {385, 375}, "in the resized panel");
    EXPECT_FALSE(f.ui().layoutDirty());

    // Moved under another parent between layout passes, an element follows that parent's next change.
    auto& moved = f.Element("Moved", {1, 1}, {1, 1}, {1, 1}, {20, 20}, {0, 0});
    f.Frame();
    moved.SetParent(&panel, true); // it stays in the screen's corner, now anchored to the panel's
    f.Frame();
    panel.GetComponent<engine::RectTransform>()->setSizeDelta({200, 200});
    f.Frame();
    ExpectRect(f.ScreenRectOf(moved), {410, 830}, {430, 850}, "moved with the panel's top-right corner");

    // A child resized in the same frame as its parent, before the layout pass, still follows the parent:
    // a pill growing from its left edge keeps the label anchored to its middle in the middle.
    auto& pill = f.Element("Pill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {100, 40}, {-100, -200});
    auto& caption = f.Element("Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 30}, {0, 0}, &pill);
    f.Frame();
    ExpectRect(f.ScreenRectOf(caption), {150, 185}, {230, 215}, "in the pill");
    pill.GetComponent<engine::RectTransform>()->setSizeDelta({200, 40});
    caption.GetComponent<engine::RectTransform>()->setSizeDelta({180, 30});
    f.Frame();
    ExpectRect(f.ScreenRectOf(caption), {150, 185}, {330, 215}, "in the pill grown to the right");

    f.Frame();
    topLeft.SetParent(f.canvasObject, false);
    f.tw.input().SetScreenSize({1080, 1920});
    f.Frame();
    const float s = f.canvas->scaleFactor();
    ExpectRect(f.ScreenRectOf(topLeft), {0, 1920 - 40 * s}, {40 * s, 1920}, "moved under the canvas, then resized");
}

} // namespace
