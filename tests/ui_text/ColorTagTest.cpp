/*
 * Checks how colour tags in a label's text become glyph colours. The tests build a label, lay it
 * out with LabelMesh and compare the drawn quads' colours, in order, with an expected list. A tag
 * that is not understood stays in the text as ordinary characters, so the length of the list
 * matters as much as its colours.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TextTestHelpers.h"

using engine::text::LabelMesh;
using text_test::MakeLabel;

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};

// Corner 0 stands for the whole glyph because these labels carry no colour effect that could tint
// corners separately.
std::vector<glm::vec4> GlyphColors(const engine::Label& label) {
    std::vector<glm::vec4> colors;
    for (const auto& quad : LabelMesh(label, {1000, 100})->quads) colors.push_back(quad.colors[0]);
    return colors;
}

struct TagCase {
    const char* text;
    bool richText;
    std::vector<glm::vec4> colors; // of the drawn glyphs, left to right; none: every character as typed
};
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.text << (c.richText ? "" : " (plain)"); }

class ColorTagCase : public testing::TestWithParam<TagCase> {};

TEST_P(ColorTagCase, TagsColourTheirRun) {
    const TagCase& c = GetParam();
    engine::Label label = MakeLabel(c.text);
    label.richText = c.richText;
    // One entry per byte equals one per glyph only while the unparsed texts are ASCII without
    // spaces: "a</color>" must give 9 quads. Spaces draw no quad.
    const std::vector<glm::vec4> typed(std::string(c.text).size(), label.color);
    EXPECT_EQ(GlyphColors(label), c.colors.empty() ? typed : c.colors) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ColorTagCase,
    testing::Values(TagCase{"a<color=red>b</color>c", true, {kWhite, kRed, kWhite}},
                    TagCase{"<color=red>a<color=blue>b</color>c</color>d", true, {kRed, kBlue, kRed, kWhite}},
                    TagCase{"<color=#0000ff>a</color><color=#FF000080>b</color>", true, {kBlue, {1, 0, 0, 128.0f / 255}}},
                    TagCase{"<color=\"red\">a</color>", true, {kRed}},
                    TagCase{"<color=red>a</color>", false, {}},
                    TagCase{"<color=nope>a</color>", true, {}},
                    TagCase{"<color=#12345>a</color>", true, {}},
                    TagCase{"a</color>", true, {}},
                    TagCase{"<color=red>a", true, {kRed}}));

TEST(ColorTagTest, TheGameTablesColourNamesMeanTheirColours) {
    struct Named {
        const char* name;
        glm::vec4 color;
    };
    // Green is the half-bright 128/255 and lime the full one.
    const Named names[] = {{"green", {0, 128.0f / 255, 0, 1}}, {"lime", {0, 1, 0, 1}},   {"orange", {1, 165.0f / 255, 0, 1}},
                           {"red", {1, 0, 0, 1}},              {"yellow", {1, 1, 0, 1}}, {"white", {1, 1, 1, 1}},
                           {"black", {0, 0, 0, 1}},            {"blue", {0, 0, 1, 1}},   {"cyan", {0, 1, 1, 1}}};
    for (const Named& named : names) {
        engine::Label label = MakeLabel(std::string("<color=") + named.name + ">x</color>");
        // Grey differs from each named colour, so a name that is not recognised cannot pass.
        label.color = {0.2f, 0.2f, 0.2f, 1.0f};
        EXPECT_EQ(GlyphColors(label), std::vector<glm::vec4>{named.color}) << named.name;
    }
}

TEST(ColorTagTest, ATaggedRunFadesWithTheLabel) {
    engine::Label label = MakeLabel("a<color=red>b</color>");
    // The tag replaces red, green and blue, but the label's alpha of 0.5 still applies to the
    // tagged run.
    label.color = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(GlyphColors(label), (std::vector<glm::vec4>{{0.5f, 0.5f, 0.5f, 0.5f}, {1, 0, 0, 0.5f}}));
}

} // namespace
