// What is drawn and in what order: hidden and flattened elements, masks, button tints, batches, canvases.
#include "DrawFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"

#include <gtest/gtest.h>

namespace {

glm::vec4 ColorOf(const engine::UiDrawList& list, std::size_t graphic) {
    return list.vertices.at(graphic * 4).color;
}

TEST(DrawListTest, HiddenSwitchedOffAndFlattenedElementsAreLeftOut) {
    DrawFixture f;
    engine::Picture& parent = f.Picture({100.0f, 100.0f});
    engine::Picture& child = f.Picture({50.0f, 50.0f}, {}, &parent.gameObject());
    f.Build();
    EXPECT_EQ(f.list.graphics, 2u);

    parent.gameObject().SetActive(false);
    f.Build();
    EXPECT_EQ(f.list.graphics, 0u) << "a hidden parent hides its children";
    EXPECT_TRUE(f.list.batches.empty());

    parent.gameObject().SetActive(true);
    parent.setEnabled(false);
    f.Build();
    EXPECT_EQ(f.list.graphics, 1u) << "a switched-off picture still shows its children";

    parent.setEnabled(true);
    parent.transform().setLocalScale({1.0f, 0.0f, 1.0f});
    f.Build();
    EXPECT_EQ(f.list.graphics, 0u) << "scaled to nothing on one axis, with its children";

    parent.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    parent.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    child.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    f.Build();
    EXPECT_EQ(f.list.graphics, 1u) << "a picture turned edge-on is left out; its child turned back is not";
}

// The mask's rectangle on the screen clips its subtree; a mask inside it clips to both.
TEST(DrawListTest, MasksClipTheirSubtreesAndNestedMasksIntersect) {
    DrawFixture f;
    engine::GameObject& outer = f.Element("Outer", glm::vec2(0.5f), glm::vec2(0.5f), {200.0f, 100.0f}, {});
    outer.AddComponent<engine::RectMask>();
    f.Picture({400.0f, 40.0f}, {}, &outer);
    engine::GameObject& inner =
        f.Element("Inner", glm::vec2(0.5f), glm::vec2(0.5f), {100.0f, 300.0f}, {80.0f, 0.0f}, &outer);
    inner.AddComponent<engine::RectMask>();
    f.Picture({400.0f, 400.0f}, {}, &inner);
    f.Picture({10.0f, 10.0f}, {200.0f, 300.0f}); // outside every mask
    f.Build();

    ASSERT_EQ(f.list.batches.size(), 3u);
    EXPECT_TRUE(f.list.batches[0].clipped);
    EXPECT_EQ(f.list.batches[0].clip, glm::ivec4(140, 350, 200, 100));
    EXPECT_TRUE(f.list.batches[1].clipped);
    // The inner mask spans x 270..370 and y 250..550; inside the outer one: x 270..340, y 350..450.
    EXPECT_EQ(f.list.batches[1].clip, glm::ivec4(270, 350, 70, 100));
    EXPECT_FALSE(f.list.batches[2].clipped);
    EXPECT_EQ(f.list.graphics, 3u);

    // A mask moved wholly outside its parent's leaves nothing of its subtree to draw.
    inner.GetComponent<engine::RectTransform>()->setAnchoredPosition({300.0f, 0.0f});
    f.Build();
    EXPECT_EQ(f.list.graphics, 2u);
}

TEST(DrawListTest, AButtonTintsItsTargetGraphicAsItIsPressedAndSwitchedOff) {
    DrawFixture f;
    engine::Picture& picture = f.Picture({100.0f, 100.0f});
    picture.color = {1.0f, 0.5f, 0.5f, 1.0f};
    auto& button = picture.gameObject().AddComponent<engine::Button>(
        [&](engine::Button& b) { b.targetGraphic = &picture; });
    engine::Picture& other = f.Picture({20.0f, 20.0f}, {150.0f, 0.0f}); // not its target
    (void)other;

    f.Build();
    EXPECT_EQ(ColorOf(f.list, 0), picture.color);

    // A finger down on it, through the engine's input, as the game gets it.
    f.tw.input().PointerDown(1, {240.0f, 400.0f});
    f.tw.FrameWithInput();
    ASSERT_TRUE(button.pressed());
    f.Build();
    EXPECT_EQ(ColorOf(f.list, 0), picture.color * button.pressedColor);
    EXPECT_EQ(ColorOf(f.list, 1), glm::vec4(1.0f));

    button.interactable = false;
    f.Build();
    EXPECT_EQ(ColorOf(f.list, 0), picture.color * button.disabledColor);
}

// Consecutive quads of one texture share a batch; another texture, or none, starts the next one.
TEST(DrawListTest, BatchesFollowTheTexturesInDrawingOrderAndStorageIsKept) {
    DrawFixture f;
    const auto a = DrawFixture::Blank(4, 4);
    const auto b = DrawFixture::Blank(4, 4);
    for (const auto& image :
         {a, a, b, std::shared_ptr<const engine::Image>{}, std::shared_ptr<const engine::Image>{}, a})
        f.Picture({10.0f, 10.0f}).sprite.image = image;
    f.Build();
    ASSERT_EQ(f.list.batches.size(), 4u);
    EXPECT_EQ(f.list.batches[0].image, a);
    EXPECT_EQ(f.list.batches[0].indexCount, 12u);
    EXPECT_EQ(f.list.batches[1].image, b);
    EXPECT_EQ(f.list.batches[1].firstIndex, 12u);
    EXPECT_EQ(f.list.batches[2].image, nullptr);
    EXPECT_EQ(f.list.batches[2].indexCount, 12u);
    EXPECT_EQ(f.list.batches[3].image, a);
    EXPECT_EQ(f.list.batches[3].firstIndex + f.list.batches[3].indexCount, f.list.indices.size());

    // Built again: the same storage, filled the same way.
    const auto* vertices = f.list.vertices.data();
    const auto* indices = f.list.indices.data();
    const auto* batches = f.list.batches.data();
    f.Build();
    EXPECT_EQ(f.list.vertices.data(), vertices);
    EXPECT_EQ(f.list.indices.data(), indices);
    EXPECT_EQ(f.list.batches.data(), batches);
    EXPECT_EQ(f.list.batches.size(), 4u);
}

// Canvases by sortOrder; a canvas inside another is drawn on its own turn, not with its parent's tree.
TEST(DrawListTest, CanvasesDrawBySortOrderAndANestedCanvasOnItsOwnTurn) {
    DrawFixture f;
    const glm::vec4 first{1.0f, 0.0f, 0.0f, 1.0f}, nested{0.0f, 1.0f, 0.0f, 1.0f},
        after{0.0f, 0.0f, 1.0f, 1.0f}, top{1.0f, 1.0f, 0.0f, 1.0f};
    f.canvas->sortOrder = 1;
    f.Picture({10.0f, 10.0f}).color = first;
    engine::GameObject& inner = f.tw.world().CreateObject("Inner", f.canvasObject);
    inner.AddComponent<engine::Canvas>().sortOrder = 5;
    f.Picture({10.0f, 10.0f}, {}, &inner).color = nested;
    f.Picture({10.0f, 10.0f}).color = after;
    engine::GameObject& low = f.tw.world().CreateObject("Low");
    low.AddComponent<engine::Canvas>().sortOrder = 0;
    f.Picture({10.0f, 10.0f}, {}, &low).color = top;
    f.Build();
    ASSERT_EQ(f.list.graphics, 4u);
    EXPECT_EQ(ColorOf(f.list, 0), top);
    EXPECT_EQ(ColorOf(f.list, 1), first);
    EXPECT_EQ(ColorOf(f.list, 2), after);
    EXPECT_EQ(ColorOf(f.list, 3), nested);
}

} // namespace
