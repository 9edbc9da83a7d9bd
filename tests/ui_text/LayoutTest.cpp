/*
 * Checks where LabelMesh puts glyphs: line wrapping, explicit line breaks, the nine alignments and
 * the effect of screen scale. Labels are laid out in a box centred on the origin with y growing
 * upwards, so a box of width w spans -w/2 to w/2. The tests compare line counts, block size and
 * the rectangle around the quads, with small tolerances because a glyph's ink does not fill its
 * line exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "TextTestHelpers.h"

using engine::TextAlignment;
using engine::text::LabelMesh;
using text_test::BoundsOf;
using text_test::MakeLabel;

namespace {

struct WrapCase {
    const char* language;
    const char* text;
    float width;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.language << " at " << c.width; }

class WrapCaseTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapCaseTest, WrappedLinesStayInsideTheWidth) {
    const WrapCase& c = GetParam();
    engine::Label label = MakeLabel(c.text, c.language);
    const auto runOn = LabelMesh(label, {c.width, 400});
    EXPECT_EQ(runOn->lines, 1);
    // Proves that the text is really too wide for the box; otherwise the wrapped half of the test
    // would show nothing.
    EXPECT_GT(runOn->size.x, c.width);

    label.wrap = true;
    const auto wrapped = LabelMesh(label, {c.width, 400});
    EXPECT_GT(wrapped->lines, 1);
    EXPECT_LE(wrapped->size.x, c.width);
    // Spaces draw no quads, so the count stays equal even where a line breaks at one.
    EXPECT_EQ(wrapped->quads.size(), runOn->quads.size()) << "no glyph is lost";
    const auto bounds = BoundsOf(*wrapped);
    // A width of 200 allows ink from -102 to 102: the 2 pixels cover strokes that reach past the
    // measured line width.
    EXPECT_GE(bounds.min.x, -c.width / 2 - 2);
    EXPECT_LE(bounds.max.x, c.width / 2 + 2);
    EXPECT_LT(bounds.min.y, runOn->quads.front().min.y) << "the later lines go down";
}

INSTANTIATE_TEST_SUITE_P(Texts, WrapCaseTest,
                         testing::Values(WrapCase{"en", "Collect coins and dodge the trains on every lane", 200},
                                         WrapCase{"ar", "اجمع العملات وتفادى القطارات في كل مسار", 200},
                                         WrapCase{"ja", "コインを集めて電車をよけよう", 150},
                                         WrapCase{"zh-cn", "收集金币并躲避每条轨道上的火车", 150}));

TEST(LayoutTest, ALongWordRunsOverRatherThanBreaking) {
    engine::Label label = MakeLabel("Unbelievable");
    // With nowhere to break inside the word, it stays on one line although the box is just 40
    // wide.
    label.wrap = true;
    EXPECT_EQ(LabelMesh(label, {40, 400})->lines, 1);
}

TEST(LayoutTest, EveryLineBreakStartsALine) {
    struct Case {
        const char* text;
        int lines;
    };
    // An empty line counts, "\r\n" is a single break, and a break at the very end still opens a
    // last, empty line.
    for (const Case& c : {Case{"one\ntwo", 2}, Case{"a\n\nb", 3}, Case{"a\r\nb", 2}, Case{"end\n", 2}}) {
        const auto mesh = LabelMesh(MakeLabel(c.text), {400, 400});
        EXPECT_EQ(mesh->lines, c.lines) << c.text;
    }
    const auto mesh = LabelMesh(MakeLabel("one\ntwo"), {400, 400});
    // Quads 0 to 2 are "one" and 3 to 5 are "two", which the indices below rely on.
    ASSERT_EQ(mesh->quads.size(), 6u);
    EXPECT_LT(mesh->quads[3].max.y, mesh->quads[0].min.y) << "\"two\" is under \"one\"";
    // The words differ a little in width, so their centred left edges agree only roughly.
    EXPECT_NEAR(mesh->quads[3].min.x, mesh->quads[0].min.x, 3.0f) << "both lines centred";
}

struct AlignCase {
    TextAlignment alignment;
    int horizontal; // -1 left, 0 centre, 1 right
    int vertical;   // 1 upper, 0 middle, -1 lower
};
void PrintTo(const AlignCase& c, std::ostream* os) { *os << "alignment " << static_cast<int>(c.alignment); }

class AlignmentCase : public testing::TestWithParam<AlignCase> {};

TEST_P(AlignmentCase, TheBlockSitsAtItsEdgeOfTheBox) {
    const AlignCase& c = GetParam();
    constexpr glm::vec2 kBox{300, 200};
    engine::Label label = MakeLabel("Hello\nWorld");
    label.alignment = c.alignment;
    const auto mesh = LabelMesh(label, kBox);
    const auto bounds = BoundsOf(*mesh);
    // At MakeLabel's default size of 28 this comes to 9.8 pixels.
    const float slack = static_cast<float>(label.fontSize) * 0.35f; // bearings and the line's ascent above capitals
    ASSERT_LE(bounds.max.x - bounds.min.x, kBox.x);

    // For the 300 wide box, left expects ink near -150, right near 150, and centre compares the
    // middle of the block with 0.
    switch (c.horizontal) {
    case -1: EXPECT_NEAR(bounds.min.x, -kBox.x / 2, slack); break;
    case 1: EXPECT_NEAR(bounds.max.x, kBox.x / 2, slack); break;
    default: EXPECT_NEAR(bounds.Center().x, 0.0f, slack);
    }
    switch (c.vertical) {
    case 1: EXPECT_NEAR(bounds.max.y, kBox.y / 2, slack); break;
    case -1: EXPECT_NEAR(bounds.min.y, -kBox.y / 2, slack); break;
    default: EXPECT_NEAR(bounds.Center().y, 0.0f, slack);
    }
    // No slack here: whichever edge it is aligned to, the block must stay between -100 and 100
    // vertically.
    EXPECT_LE(bounds.max.y, kBox.y / 2);
    EXPECT_GE(bounds.min.y, -kBox.y / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Nine, AlignmentCase,
    testing::Values(AlignCase{TextAlignment::UpperLeft, -1, 1}, AlignCase{TextAlignment::UpperCenter, 0, 1},
                    AlignCase{TextAlignment::UpperRight, 1, 1}, AlignCase{TextAlignment::MiddleLeft, -1, 0},
                    AlignCase{TextAlignment::MiddleCenter, 0, 0}, AlignCase{TextAlignment::MiddleRight, 1, 0},
                    AlignCase{TextAlignment::LowerLeft, -1, -1}, AlignCase{TextAlignment::LowerCenter, 0, -1},
                    AlignCase{TextAlignment::LowerRight, 1, -1}));

TEST(LayoutTest, QuadsAreInReferencePixelsWhateverTheScreenScale) {
    const engine::Label label = MakeLabel("Score");
    const auto small = LabelMesh(label, {300, 100}, 1.0f);
    const auto sharp = LabelMesh(label, {300, 100}, 2.25f);
    ASSERT_EQ(small->quads.size(), sharp->quads.size());
    // Only the sharpness may change with the scale; size and position get a small allowance for
    // rounding at different resolutions.
    EXPECT_NEAR(sharp->size.x, small->size.x, 2.0f);
    EXPECT_NEAR(BoundsOf(*sharp).min.x, BoundsOf(*small).min.x, 1.5f);
    // drawn at 2.25 times the texels
    const auto texels = [](const engine::text::GlyphQuad& quad) { return (quad.uvMax.y - quad.uvMin.y) * 1024.0f; };
    // The height in texture coordinates times 1024 is the height in texels, so a glyph 20 texels
    // tall at scale 1 should be about 45 here.
    EXPECT_NEAR(texels(sharp->quads[0]), texels(small->quads[0]) * 2.25f, 3.0f);
}

} // namespace
