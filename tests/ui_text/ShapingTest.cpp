#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "TextTestHelpers.h"

using engine::text::GlyphQuad;
using engine::text::LabelMesh;
using engine::text::TextMesh;
using text_test::CenterX;
using text_test::MakeLabel;

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};

const GlyphQuad* QuadColored(const TextMesh& mesh, glm::vec4 color) {
    for (const GlyphQuad& quad : mesh.quads)
        if (quad.colors[0] == color) return &quad;
    return nullptr;
}

struct OrderCase {
    const char* name;
    const char* language;
    const char* text;      // one character tagged red, one blue
    bool redLeftOfBlue;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class VisualOrderCase : public testing::TestWithParam<OrderCase> {};

TEST_P(VisualOrderCase, RunsComeOutInTheirWritingDirection) {
    const OrderCase& c = GetParam();
    const auto mesh = LabelMesh(MakeLabel(c.text, c.language), {600, 100});
    const GlyphQuad* red = QuadColored(*mesh, kRed);
    const GlyphQuad* blue = QuadColored(*mesh, kBlue);
    ASSERT_TRUE(red != nullptr && blue != nullptr);
    EXPECT_EQ(CenterX(*red) < CenterX(*blue), c.redLeftOfBlue);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisualOrderCase,
    testing::Values(
        OrderCase{"ArabicWord", "ar", "<color=red>س</color>لا<color=blue>م</color>", false},
        OrderCase{"DigitsInArabic", "ar", "النقاط <color=red>1</color>2<color=blue>3</color>", true},
        OrderCase{"NumberAfterArabicWord", "ar", "<color=red>س</color>لام <color=blue>5</color>", false},
        OrderCase{"ArabicInLatin", "en", "Go <color=red>س</color>لا<color=blue>م</color>", false},
        OrderCase{"LatinInArabic", "ar", "سلام <color=red>a</color>b<color=blue>c</color>", true},
        OrderCase{"Latin", "en", "<color=red>a</color>b<color=blue>c</color>", true}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The atlas keeps one entry per glyph, so the same glyph always has the same texels: different texels
// mean a different glyph.
bool SameGlyph(const GlyphQuad& a, const GlyphQuad& b) { return a.page == b.page && a.uvMin == b.uvMin && a.uvMax == b.uvMax; }

TEST(ShapingTest, ArabicLettersTakeTheirJoinedForms) {
    // kaf + teh + beh: kaf joins on its left only (initial form), teh on both sides (medial), beh on its
    // right (final); alone, each is its isolated form.
    const auto word = LabelMesh(MakeLabel("<color=red>ك</color>ت<color=blue>ب</color>", "ar"), {600, 100});
    ASSERT_EQ(word->quads.size(), 3u);
    struct Letter {
        const char* alone;
        glm::vec4 tag;
    };
    for (const Letter& letter : {Letter{"ك", kRed}, Letter{"ب", kBlue}}) {
        const auto isolated = LabelMesh(MakeLabel(letter.alone, "ar"), {600, 100});
        ASSERT_EQ(isolated->quads.size(), 1u);
        const GlyphQuad* joined = QuadColored(*word, letter.tag);
        ASSERT_NE(joined, nullptr);
        EXPECT_FALSE(SameGlyph(*joined, isolated->quads[0])) << letter.alone;
    }
    // lam + alef make one ligature
    EXPECT_EQ(LabelMesh(MakeLabel("لا", "ar"), {600, 100})->quads.size(), 1u);
}

struct FallbackCase {
    const char* language; // the label's face
    const char* text;     // two different characters that face lacks
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.language << " " << c.text; }

class FallbackFaceCase : public testing::TestWithParam<FallbackCase> {};

// A face's missing-glyph box is one glyph: two characters drawn with it would share their texels.
TEST_P(FallbackFaceCase, ACharacterTheFaceLacksIsDrawnFromAnotherNotoFace) {
    const FallbackCase& c = GetParam();
    const auto mesh = LabelMesh(MakeLabel(c.text, c.language), {600, 100});
    ASSERT_EQ(mesh->quads.size(), 2u);
    EXPECT_FALSE(SameGlyph(mesh->quads[0], mesh->quads[1]));
}

INSTANTIATE_TEST_SUITE_P(Texts, FallbackFaceCase,
                         testing::Values(FallbackCase{"en", "日本"}, FallbackCase{"en", "한국"},
                                         FallbackCase{"ja", "سم"}, FallbackCase{"ar", "日本"},
                                         FallbackCase{"ar", "Ok"}));

TEST(ShapingTest, DigitsAndLatinInACjkLabelAreRealGlyphs) {
    const auto mesh = LabelMesh(MakeLabel("得分 Score 90", "zh-cn"), {600, 100});
    ASSERT_EQ(mesh->quads.size(), 9u);
    for (std::size_t i = 1; i < mesh->quads.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(SameGlyph(mesh->quads[i], mesh->quads[j])) << i << " " << j;
}

} // namespace
