/*
 * Checks which font file, and which face inside it, FindFont chooses for a language and weight. A
 * table runs the lookup for single languages; separate tests compare languages that share a
 * collection and tie DefaultFont to the English face. The expectations name Noto files, so they
 * hold only where those fonts are installed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "platform/ui/text/FontFinder.h"

using engine::Font;
using engine::text::FindFont;
using engine::text::FontWeight;

namespace {

struct FontCase {
    const char* language;
    FontWeight weight;
    const char* fileHas; // part of the chosen file's name
    int faceIndex;       // -1: any
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.language << (c.weight == FontWeight::Bold ? " bold" : ""); }

class FindFontCase : public testing::TestWithParam<FontCase> {};

TEST_P(FindFontCase, PicksTheNotoFaceThatWritesTheLanguage) {
    const FontCase& c = GetParam();
    const auto font = FindFont(c.language, c.weight);
    // Stops the case here, since the checks below read through the pointer.
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->file.find(c.fileHas), std::string::npos) << font->file;
    if (c.faceIndex >= 0) {
        EXPECT_EQ(font->faceIndex, c.faceIndex) << font->name;
    }
    // Compares pointers, not contents: asking again must hand back the same Font object.
    EXPECT_EQ(FindFont(c.language, c.weight), font) << "one Font per language and weight";
}

// The collection's faces: 0 Japanese, 1 Korean, 2 Simplified Chinese (fc-query on the installed file).
INSTANTIATE_TEST_SUITE_P(
    Languages, FindFontCase,
    testing::Values(FontCase{"en", FontWeight::Regular, "NotoSans-Regular", 0},
                    FontCase{"ru", FontWeight::Bold, "NotoSans-Bold", 0},
                    FontCase{"vi", FontWeight::Regular, "NotoSans-Regular", 0},
                    FontCase{"ar", FontWeight::Regular, "Arabic", 0},
                    FontCase{"ar", FontWeight::Bold, "Arabic-Bold", 0},
                    FontCase{"ja", FontWeight::Regular, "CJK-Regular.ttc", 0},
                    FontCase{"ko", FontWeight::Regular, "CJK-Regular.ttc", 1},
                    FontCase{"zh-cn", FontWeight::Regular, "CJK-Regular.ttc", 2},
                    FontCase{"ZH-CN", FontWeight::Bold, "CJK-Bold.ttc", 2}));

TEST(FindFontTest, JapaneseKoreanAndChineseAreDifferentFacesOfOneCollection) {
    // No weight is passed, so all three use the default one and can share a file.
    const auto ja = FindFont("ja"), ko = FindFont("ko"), zh = FindFont("zh-cn");
    ASSERT_TRUE(ja && ko && zh);
    EXPECT_EQ(ja->file, zh->file);
    EXPECT_EQ(ja->file, ko->file);
    // A set drops duplicates, so a size of 3 means that no two of the languages got the same face.
    EXPECT_EQ((std::set<int>{ja->faceIndex, ko->faceIndex, zh->faceIndex}).size(), 3u);
}

TEST(FindFontTest, TheDefaultFaceIsNotoSans) {
    const auto font = engine::text::DefaultFont();
    ASSERT_NE(font, nullptr);
    // Pointer equality again: the default is the very object found for English, not an equal copy.
    EXPECT_EQ(font, FindFont("en"));
    EXPECT_NE(font->file.find("NotoSans-Regular"), std::string::npos);
}

} // namespace
