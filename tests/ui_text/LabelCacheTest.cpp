/*
 * Checks when LabelMesh reuses a label's layout and when it makes a new one, and what a new layout
 * brings with it. ShapeCount rises by one for each fresh shaping, so the tests read it before and
 * after a call and compare the difference. Further tests follow the glyphs onto the shared atlas
 * pages, let a font fail to load, and pass the corners through a vertex colour effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestWorld.h"
#include "TextTestHelpers.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

using engine::text::LabelMesh;
using engine::text::ShapeCount;
using text_test::MakeLabel;

namespace {

TEST(LabelCacheTest, ALabelIsShapedAgainOnlyWhenWhatItIsMadeFromChanges) {
    engine::Label label = MakeLabel("1234567");
    // The counter keeps running across tests, so only its growth from here means anything.
    const std::size_t before = ShapeCount();
    const auto first = LabelMesh(label, {300, 60});
    EXPECT_EQ(LabelMesh(label, {300, 60}), first);
    EXPECT_EQ(ShapeCount(), before + 1);

    // One input of the layout and a function that alters it. The lambdas below capture nothing,
    // which lets them convert to plain function pointers.
    struct Change {
        const char* what;
        void (*apply)(engine::Label&, glm::vec2&, float&);
    };
    const Change changes[] = {
        {"text", [](engine::Label& l, glm::vec2&, float&) { l.text = "1234568"; }},
        {"font", [](engine::Label& l, glm::vec2&, float&) { l.font = engine::text::FindFont("en", engine::text::FontWeight::Bold); }},
        {"size", [](engine::Label& l, glm::vec2&, float&) { l.fontSize = 40; }},
        {"colour", [](engine::Label& l, glm::vec2&, float&) { l.color = {1, 0, 0, 1}; }},
        {"alignment", [](engine::Label& l, glm::vec2&, float&) { l.alignment = engine::TextAlignment::UpperLeft; }},
        {"wrap", [](engine::Label& l, glm::vec2&, float&) { l.wrap = true; }},
        {"line spacing", [](engine::Label& l, glm::vec2&, float&) { l.lineSpacing = 1.5f; }},
        {"box", [](engine::Label&, glm::vec2& box, float&) { box.x = 200; }},
        {"screen scale", [](engine::Label&, glm::vec2&, float& scale) { scale = 2.0f; }},
    };
    glm::vec2 box{300, 60};
    float scale = 1.0f;
    // The changes pile up on the same label, box and scale, so each entry must differ from what
    // the earlier ones left. The box, for example, goes from 300 to 200 wide after seven label
    // changes.
    for (const Change& change : changes) {
        const auto kept = LabelMesh(label, box, scale);
        const std::size_t count = ShapeCount();
        change.apply(label, box, scale);
        const auto again = LabelMesh(label, box, scale);
        EXPECT_NE(again, kept) << change.what;
        EXPECT_EQ(ShapeCount(), count + 1) << change.what;
        // The new layout must be kept in its turn: a second call with the same inputs returns it
        // without shaping.
        EXPECT_EQ(LabelMesh(label, box, scale), again) << change.what;
        EXPECT_EQ(ShapeCount(), count + 1) << change.what;
    }
}

TEST(LabelCacheTest, ACopiedLabelStartsWithoutTheOriginalsLayout) {
    const engine::Label label = MakeLabel("Go");
    const auto original = LabelMesh(label, {100, 50});
    // The copy has equal text and font, yet its first layout is its own, which costs one more
    // shaping.
    const engine::Label copy(label);
    const std::size_t before = ShapeCount();
    EXPECT_NE(LabelMesh(copy, {100, 50}), original);
    EXPECT_EQ(ShapeCount(), before + 1);
}

TEST(LabelCacheTest, ALabelWithNoFontUsesTheDefaultFace) {
    engine::Label label = MakeLabel("Go");
    const auto withDefault = LabelMesh(label, {100, 50});
    // MakeLabel already gave the label the English face, which is also the default. Null resolves
    // to that same face, so the layout's inputs have not really changed.
    label.font = nullptr;
    const std::size_t before = ShapeCount();
    const auto mesh = LabelMesh(label, {100, 50});
    EXPECT_EQ(ShapeCount(), before) << "the same face as before";
    EXPECT_EQ(mesh->quads.size(), 2u);
}

TEST(LabelCacheTest, GlyphsAreRasterisedOntoAtlasPages) {
    const auto mesh = LabelMesh(MakeLabel("Wq", "en", 37), {300, 60}, 1.5f);
    ASSERT_EQ(mesh->quads.size(), 2u);
    const auto& pages = engine::text::AtlasPages();
    for (const auto& quad : mesh->quads) {
        ASSERT_NE(quad.page, nullptr);
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const auto& page) { return page.get() == quad.page; }));
        // Texture coordinates times the page side of 1024 give texels; a uvMin.x of 0.25 is column
        // 256. The alpha array holds one value per texel, row after row.
        const int x0 = static_cast<int>(quad.uvMin.x * 1024), x1 = static_cast<int>(quad.uvMax.x * 1024);
        const int y0 = static_cast<int>(quad.uvMin.y * 1024), y1 = static_cast<int>(quad.uvMax.y * 1024);
        int covered = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) covered += quad.page->alpha[static_cast<std::size_t>(y * 1024 + x)] > 128;
        // Texels above 128 count as ink, and more than an eighth of the box must be ink. A 40 by
        // 48 box has 1920 texels and needs over 240, so a quad pointing at an empty area fails.
        EXPECT_GT(covered, (x1 - x0) * (y1 - y0) / 8) << "the glyph's ink is in its texels";
    }
    // a glyph already on the atlas is not drawn again; a new one is
    const auto totalRevision = [&] {
        // Adding up all the revisions notices a glyph drawn on whichever page had room.
        std::uint64_t total = 0;
        for (const auto& page : pages) total += page->revision;
        return total;
    };
    const std::uint64_t revision = totalRevision();
    LabelMesh(MakeLabel("qW", "en", 37), {300, 60}, 1.5f);
    EXPECT_EQ(totalRevision(), revision);
    // Only z is new here. The check needs z not to have been drawn earlier in this process with
    // the same face, size and scale.
    LabelMesh(MakeLabel("Wqz", "en", 37), {300, 60}, 1.5f);
    EXPECT_GT(totalRevision(), revision);
}

TEST(LabelCacheTest, AnUnloadableFontGivesAnEmptyMeshAndOneLogLine) {
    testing_support::TempDir dir;
    const auto logFile = dir / "log.txt";
    ASSERT_TRUE(engine::Log::OpenFile(logFile));
    engine::Label label = MakeLabel("Hello");
    // The path lies in the test's own temporary directory, where no such file is created.
    label.font = std::make_shared<const engine::Font>(engine::Font{"Gone", (dir / "gone.ttf").string(), 0});
    EXPECT_TRUE(LabelMesh(label, {100, 50})->quads.empty());
    // New text forces a new layout and so meets the bad font a second time; the log must still
    // mention it once.
    label.text = "Hello again";
    EXPECT_TRUE(LabelMesh(label, {100, 50})->quads.empty());
    // Closed before reading, so that the lines are in the file.
    engine::Log::CloseFile();

    std::ifstream in(logFile);
    std::string line;
    int mentions = 0;
    while (std::getline(in, line)) mentions += line.find("gone.ttf") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

// Colours the top corners of each glyph and records the corners it was given.
class TopTint final : public engine::VertexColorEffect {
public:
    ENGINE_CLONEABLE(TopTint)
    mutable std::vector<glm::vec2> seen;
    // Each glyph has four consecutive corners: 0 and 1 at the bottom, 2 and 3 at the top, hence
    // the remainder test. Corner 6 is 6 % 4 = 2, a top corner of the second glyph.
    void ModifyMesh(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const override {
        seen = positions;
        for (std::size_t i = 0; i < colors.size(); ++i)
            if (i % 4 >= 2) colors[i] = {1, 1, 0, 1};
    }
};

TEST(LabelCacheTest, TheVertexColourEffectRecoloursEachNewLayout) {
    TestWorld test;
    engine::GameObject& object = test.world().CreateObject("Title");
    auto& label = object.AddComponent<engine::Label>();
    label.text = "Run";
    auto& tint = object.AddComponent<TopTint>();
    // The label holds a plain pointer to the effect, so the component must stay alive while the
    // label is laid out.
    label.colorEffect = &tint;

    const auto mesh = LabelMesh(label, {200, 60});
    ASSERT_EQ(mesh->quads.size(), 3u);
    // Three glyphs with four corners each.
    ASSERT_EQ(tint.seen.size(), 12u);
    for (std::size_t i = 0; i < mesh->quads.size(); ++i) {
        const auto& quad = mesh->quads[i];
        const glm::vec2* corners = &tint.seen[i * 4];
        // The corners go round from the lower left: lower right, upper right, upper left, with y
        // growing upwards.
        EXPECT_EQ(corners[0], quad.min);
        EXPECT_EQ(corners[1], glm::vec2(quad.max.x, quad.min.y));
        EXPECT_EQ(corners[2], quad.max);
        EXPECT_EQ(corners[3], glm::vec2(quad.min.x, quad.max.y));
        EXPECT_EQ(quad.colors[0], glm::vec4(1));
        EXPECT_EQ(quad.colors[1], glm::vec4(1));
        EXPECT_EQ(quad.colors[2], glm::vec4(1, 1, 0, 1));
        EXPECT_EQ(quad.colors[3], glm::vec4(1, 1, 0, 1));
    }

    tint.setEnabled(false); // switched off: the next layout keeps the label's colours
    // Changing the text is what makes the layout new; the one for "Run" was made with the tint on.
    label.text = "Runs";
    for (const auto& quad : LabelMesh(label, {200, 60})->quads)
        for (const auto& corner : quad.colors) EXPECT_EQ(corner, glm::vec4(1));
}

} // namespace
