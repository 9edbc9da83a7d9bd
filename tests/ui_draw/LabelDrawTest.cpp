// Labels in the draw list: the text engine's glyphs placed around the label's rectangle, shaped for the
// screen's scale, drawn from their atlas page and tinted by a button.
#include "DrawFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/FontFinder.h"
#include "platform/ui/text/TextMesh.h"

#include <gtest/gtest.h>

namespace {

// The expected corners are computed from the label's own mesh, fetched with the box and scale that
// the draw recorded, so the test holds for whichever font is installed. Without a font there is
// nothing to shape and it is skipped.
TEST(LabelDrawTest, GlyphsSitAroundTheRectanglesCentreAtTheScreensScale) {
    if (!engine::text::DefaultFont()) GTEST_SKIP() << "no font is installed";
    for (const glm::ivec2 screen : {glm::ivec2(480, 800), glm::ivec2(1080, 1920)}) {
        DrawFixture f;
        f.SetScreen(screen);
        // Pivot at the lower left: the rectangle's centre is 100, 30 away from the element's position.
        engine::Label& label =
            f.Element("Label", glm::vec2(0.5f), glm::vec2(0.0f), {200.0f, 60.0f}, {50.0f, -20.0f})
                .AddComponent<engine::Label>([](engine::Label& l) {
                    l.text = "Go";
                    l.color = {0.2f, 0.4f, 0.6f, 1.0f};
                });
        f.Build();
        ASSERT_EQ(f.list.graphics, 1u) << screen.x;
        // By the default match this is 1 at 480 x 800 and about 2.32 at 1080 x 1920, so the second
        // screen fails if a scale is left out anywhere.
        const float scale = f.canvas->ScaleFactor(screen);
        const auto* key = engine::text::LabelCacheAccess::Key(label).get();
        ASSERT_NE(key, nullptr);
        EXPECT_FLOAT_EQ(key->pixelScale, scale) << "glyphs rasterised at the screen's size";
        EXPECT_EQ(key->box, glm::vec2(200.0f, 60.0f));

        const std::shared_ptr<const engine::text::TextMesh> mesh =
            engine::text::LabelMesh(label, key->box, scale);
        ASSERT_FALSE(mesh->quads.empty());
        // Each glyph has four vertices of its own, so vertices 0 to 3 belong to the first quad.
        ASSERT_EQ(f.list.vertices.size(), mesh->quads.size() * 4);
        // Mesh positions are relative to this centre in reference units. At 480 x 800 it is (240 +
        // 150, 400 + 10) = (390, 410).
        const glm::vec2 centre =
            glm::vec2(screen) * 0.5f + (glm::vec2(50.0f, -20.0f) + glm::vec2(100.0f, 30.0f)) * scale;
        const engine::text::GlyphQuad& first = mesh->quads.front();
        const engine::UiVertex& lowerLeft = f.list.vertices[0];
        const engine::UiVertex& upperRight = f.list.vertices[2];
        EXPECT_NEAR(lowerLeft.position.x, centre.x + first.min.x * scale, 0.01f);
        EXPECT_NEAR(lowerLeft.position.y, centre.y + first.min.y * scale, 0.01f);
        EXPECT_NEAR(upperRight.position.x, centre.x + first.max.x * scale, 0.01f);
        // The glyph's texels: its top row at the top of the quad.
        EXPECT_EQ(lowerLeft.uv, glm::vec2(first.uvMin.x, first.uvMax.y));
        EXPECT_EQ(upperRight.uv, glm::vec2(first.uvMax.x, first.uvMin.y));
        EXPECT_EQ(lowerLeft.color, label.color);

        ASSERT_FALSE(f.list.batches.empty());
        // Glyph quads name their atlas page and leave the image null, which tells them apart from
        // a picture's batch.
        EXPECT_EQ(f.list.batches[0].page, first.page);
        EXPECT_EQ(f.list.batches[0].image, nullptr);
    }
}

// Shaping is measured as a difference from a count read after the first build, so labels shaped by
// earlier tests do not matter.
TEST(LabelDrawTest, AnUnchangedLabelIsNotShapedAgainAndAButtonTintsIt) {
    if (!engine::text::DefaultFont()) GTEST_SKIP() << "no font is installed";
    DrawFixture f;
    engine::GameObject& object = f.Element("Label", glm::vec2(0.5f), glm::vec2(0.5f), {200.0f, 60.0f}, {});
    auto& label = object.AddComponent<engine::Label>([](engine::Label& l) { l.text = "Play"; });
    auto& button = object.AddComponent<engine::Button>([&](engine::Button& b) {
        b.targetGraphic = &label;
        // The disabled tint shows without a pointer or a frame of input.
        b.interactable = false;
    });
    f.Build();
    const std::size_t shaped = engine::text::ShapeCount();
    f.Build();
    EXPECT_EQ(engine::text::ShapeCount(), shaped);
    ASSERT_FALSE(f.list.vertices.empty());
    EXPECT_EQ(f.list.vertices[0].color, label.color * button.disabledColor);
    // A new text must shape exactly once more: no stale glyphs and no repeated work.
    label.text = "Stop";
    f.Build();
    EXPECT_EQ(engine::text::ShapeCount(), shaped + 1);
}

} // namespace
