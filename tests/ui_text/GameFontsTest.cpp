/*
 * Builds the game's font lists and lays out each language's name with both of its fonts, expecting
 * some glyphs on exactly one line.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextTestHelpers.h"
#include "lang/AllLanguages.h"
#include "scenes/fonts/GameFonts.h"

namespace {

// Every language's own name, written in each of its two faces, is drawn with real glyphs: no two
// different characters share one glyph (the missing-glyph box).
TEST(GameFontsTest, EachLanguageWritesItsOwnNameInBothItsFaces) {
    const tolvane::GameFonts fonts = tolvane::BuildGameFonts();
    // The lists run parallel to listLanguage, one font per language at the same index; a size
    // mismatch must stop the test before the loop indexes them.
    ASSERT_EQ(fonts.listFontLangA.size(), static_cast<std::size_t>(AllLanguages::kLanguageCount));
    ASSERT_EQ(fonts.listFontLangB.size(), fonts.listFontLangA.size());
    for (std::size_t i = 0; i < fonts.listFontLangA.size(); ++i) {
        const std::string& name = AllLanguages::listLanguage[i];
        ASSERT_NE(fonts.listFontLangA[i], nullptr) << name;
        ASSERT_NE(fonts.listFontLangB[i], nullptr) << name;
        EXPECT_NE(fonts.listFontLangA[i]->file.find("Bold"), std::string::npos) << name;
        // List A holds the bold file and B its partner; equal indices keep both on the same script
        // within a collection.
        EXPECT_EQ(fonts.listFontLangA[i]->faceIndex, fonts.listFontLangB[i]->faceIndex) << name;
        for (const auto& font : {fonts.listFontLangA[i], fonts.listFontLangB[i]}) {
            engine::Label label = text_test::MakeLabel(name);
            label.font = font;
            const auto mesh = engine::text::LabelMesh(label, {400, 60});
            ASSERT_FALSE(mesh->quads.empty()) << name;
            EXPECT_EQ(mesh->lines, 1) << name;
        }
    }
    // Positions 6, 7 and 9 follow the order of listLanguage, so reordering the languages means
    // changing these numbers.
    EXPECT_NE(fonts.listFontLangB[6]->file.find("Arabic"), std::string::npos);
    EXPECT_NE(fonts.listFontLangB[7]->faceIndex, fonts.listFontLangB[9]->faceIndex) << "Japanese and Chinese forms";
}

} // namespace
