#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "UiFixture.h"

namespace {

using ui_test::UiFixture;

// Canvas-space edges of an element.
struct Edges {
    float left, right, bottom, top;
};
Edges EdgesOf(UiFixture& f, const engine::GameObject& object) {
    const ui_test::ScreenRect r = f.ScreenRectOf(object); // 480 x 800: one pixel per canvas unit
    return {r.min.x - 240.0f, r.max.x - 240.0f, r.min.y - 400.0f, r.max.y - 400.0f};
}

// Three children of 30, 40 and 50 along the axis (and a hidden one, passed over) in a group with padding
// left 10, right 20, top 5, bottom 7 and spacing 4: placed from the start in order, centred across,
// stretched across with childControlsSize, and the group fitted to them with fitContent.
TEST(LayoutGroupTest, ChildrenArePlacedWithPaddingAndSpacingAndTheGroupFitsThem) {
    for (const engine::LayoutAxis axis : {engine::LayoutAxis::Vertical, engine::LayoutAxis::Horizontal}) {
        const bool vertical = axis == engine::LayoutAxis::Vertical;
        const char* name = vertical ? "vertical" : "horizontal";
        UiFixture f;
        // Pivot at the start, so the group grows away from it.
        auto& group = f.Element("Group", {0.5f, 0.5f}, {0.5f, 0.5f}, vertical ? glm::vec2(0.5f, 1) : glm::vec2(0, 0.5f),
                                {200, 200}, {0, 0});
        auto& layout = group.AddComponent<engine::LayoutGroup>([&](engine::LayoutGroup& g) {
            g.axis = axis;
            g.spacing = 4;
            g.padding = {10, 20, 5, 7};
            g.fitContent = true;
        });
        std::vector<engine::GameObject*> items;
        for (const float length : {30.0f, 40.0f, 99.0f, 50.0f}) {
            const glm::vec2 size = vertical ? glm::vec2(60, length) : glm::vec2(length, 60);
            items.push_back(&f.Box("Item", {0, 0}, size, &group));
        }
        items[2]->SetActive(false);
        f.Frame();

        const float along[] = {30, 40, 50};
        const engine::GameObject* shown[] = {items[0], items[1], items[3]};
        float cursor = 5; // from the group's start: top padding, or left padding 10
        if (!vertical) cursor = 10;
        for (int i = 0; i < 3; ++i) {
            const Edges e = EdgesOf(f, *shown[i]);
            if (vertical) {
                EXPECT_NEAR(e.top, -cursor, 1e-3f) << name << " item " << i;
                EXPECT_NEAR((e.left + e.right) * 0.5f, -100 + 10 + (200 - 30) * 0.5f, 1e-3f) << name << " centred";
            } else {
                EXPECT_NEAR(e.left, cursor, 1e-3f) << name << " item " << i;
                // Across a horizontal group: between bottom padding 7 and top padding 5 of its fitted 200.
                EXPECT_NEAR((e.bottom + e.top) * 0.5f, -100 + 7 + (200 - 12) * 0.5f, 1e-3f) << name << " centred";
            }
            cursor += along[i] + 4;
        }
        const glm::vec2 fitted = group.GetComponent<engine::RectTransform>()->size();
        const float expected = vertical ? 5 + 7 + 120 + 8 : 10 + 20 + 120 + 8;
        EXPECT_NEAR(vertical ? fitted.y : fitted.x, expected, 1e-3f) << name;

        layout.childControlsSize = true;
        layout.Arrange();
        for (const engine::GameObject* item : shown) {
            const glm::vec2 size = item->GetComponent<engine::RectTransform>()->size();
            EXPECT_NEAR(vertical ? size.x : size.y, vertical ? 200 - 30 : 200 - 12, 1e-3f) << name << " stretched";
        }
    }
}

// The layout pass runs after a change and only then: a row shown or resized re-arranges the list (and
// a list inside a list fits first), while a row moved by hand between changes stays where it was put.
TEST(LayoutGroupTest, GroupsAreArrangedAfterAChangeAndOnlyThen) {
    UiFixture f;
    auto& outer = f.Element("Outer", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {300, 0}, {0, 0});
    outer.AddComponent<engine::LayoutGroup>([](engine::LayoutGroup& g) { g.fitContent = true; });
    auto& inner = f.Element("Inner", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {300, 0}, {0, 0}, &outer);
    inner.AddComponent<engine::LayoutGroup>([](engine::LayoutGroup& g) {
        g.fitContent = true;
        g.spacing = 10;
    });
    auto& first = f.Box("First", {0, 0}, {100, 50}, &inner);
    auto& late = f.Box("Late", {0, 0}, {100, 50}, &inner);
    late.SetActive(false);
    auto& footer = f.Box("Footer", {0, 0}, {100, 20}, &outer);
    f.Frame();
    EXPECT_NEAR(EdgesOf(f, footer).top, 400 - 50, 1e-3f);

    late.SetActive(true);
    f.Frame();
    EXPECT_NEAR(inner.GetComponent<engine::RectTransform>()->size().y, 110, 1e-3f);
    EXPECT_NEAR(EdgesOf(f, late).top, 400 - 60, 1e-3f);
    EXPECT_NEAR(EdgesOf(f, footer).top, 400 - 110, 1e-3f) << "the outer list fitted the inner one";
    EXPECT_NEAR(outer.GetComponent<engine::RectTransform>()->size().y, 130, 1e-3f);

    first.transform().setLocalPosition({77, 77, 0});
    f.Frame(3);
    EXPECT_FLOAT_EQ(first.transform().localPosition().x, 77.0f) << "no layout pass without a change";

    first.GetComponent<engine::RectTransform>()->setSize({100, 80});
    f.Frame();
    EXPECT_NEAR(EdgesOf(f, first).top, 400, 1e-3f);
    EXPECT_NEAR(EdgesOf(f, late).top, 400 - 90, 1e-3f);
    EXPECT_NEAR(EdgesOf(f, footer).top, 400 - 140, 1e-3f);
}

// Idle, the toolkit costs nothing per frame but the scroll list's check: buttons, sliders, pictures,
// rectangles and layout groups are plain components, and no layout pass runs without a change.
TEST(LayoutGroupTest, AnIdleInterfaceVisitsOnlyItsScrollList) {
    UiFixture f;
    auto& viewport = f.Box("List", {0, 0}, {300, 400});
    auto& content = f.Element("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, &viewport);
    content.AddComponent<engine::LayoutGroup>([](engine::LayoutGroup& g) { g.fitContent = true; });
    viewport.AddComponent<engine::ScrollRect>().content = content.GetComponent<engine::RectTransform>();
    for (int i = 0; i < 20; ++i) f.AddButton(f.Box("Row", {0, 0}, {280, 60}, &content), "Clicked");
    f.Frame(2);
    EXPECT_FALSE(f.ui().layoutDirty());
    EXPECT_EQ(f.tw.world().visitedCount(engine::kUpdateCall), 0u);
    EXPECT_EQ(f.tw.world().visitedCount(engine::kLateUpdateCall), 1u);
    EXPECT_NEAR(content.GetComponent<engine::RectTransform>()->size().y, 1200, 1e-3f);
}

} // namespace
