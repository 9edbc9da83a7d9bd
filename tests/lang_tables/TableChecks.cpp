/*
 * Checks one table of texts, language by language, against its English entry. ExpectTranslated
 * walks the languages, asks MissingGlyphs what the title and text faces cannot draw, then compares
 * colour tags and wording with entry 0. The faces come from one font set, built on first use and
 * shared by later calls. Faults are raised with EXPECT, so one run reports them all instead of
 * stopping at the first.
 */
#include "TableChecks.h"

#include "platform/ui/text/ColorTags.h"
#include "platform/ui/text/FaceCache.h"
#include "scenes/fonts/GameFonts.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace table_checks {

namespace {
constexpr char32_t kEndOfLatin = 0x250; // Basic Latin to Latin Extended-B

// Counts matches that don't overlap, as each search resumes behind the last match. The part must
// not be empty, or the search would never advance.
std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

const tolvane::GameFonts& Fonts() {
    static const tolvane::GameFonts fonts = tolvane::BuildGameFonts();
    return fonts;
}
} // namespace

std::vector<std::string> MissingGlyphs(const AllLanguages::Table& table, int language) {
    std::vector<std::string> missing;
    const auto index = static_cast<std::size_t>(language);
    const engine::text::StyledText styled = engine::text::ReadColorTags(table[index], true, glm::vec4(1.0f));
    const tolvane::GameFonts& fonts = Fonts();
    for (const bool title : {true, false}) {
        const auto& list = title ? fonts.listFontLangA : fonts.listFontLangB;
        const std::shared_ptr<const engine::Font>& font = list[index];
        // A face with no Latin letters (Arabic) writes the Latin names, digits and brackets in its entries
        // with the Latin face of the same weight, as the text engine does.
        engine::text::LoadedFace* latin = list[0] != nullptr ? engine::text::LoadFace(*list[0]) : nullptr;
        // An empty slot or a face that fails to load is reported as an entry of its own, and the
        // other list is still checked.
        if (font == nullptr) {
            missing.emplace_back("no face");
            continue;
        }
        engine::text::LoadedFace* face = engine::text::LoadFace(*font);
        if (face == nullptr) {
            missing.emplace_back("face not loaded: " + font->file);
            continue;
        }
        for (const char32_t character : styled.text) {
            if (character == U'\n') continue;
            if (engine::text::HasGlyph(*face, character)) continue;
            // The Latin face helps only below U+0250: a "T" (U+0054) in an Arabic entry may come
            // from it, while a Cyrillic letter (U+0416) must be in the language's own face.
            if (character < kEndOfLatin && latin != nullptr && engine::text::HasGlyph(*latin, character)) continue;
            std::string code = fmt::format("U+{:04X}", static_cast<unsigned>(character));
            // A character missing from both faces, or used twice, is listed once.
            if (std::find(missing.begin(), missing.end(), code) == missing.end()) missing.push_back(code);
        }
    }
    return missing;
}

void ExpectTranslated(std::string_view name, const AllLanguages::Table& table, const SameAsEnglish& allowed) {
    // A table without a row here may not equal English in any language.
    const auto found = allowed.find(name);
    for (int language = 0; language < AllLanguages::kLanguageCount; ++language) {
        const auto index = static_cast<std::size_t>(language);
        const std::string& code = AllLanguages::listLangShort[index];
        EXPECT_FALSE(table[index].empty()) << name << " " << code << " is empty";
        const std::vector<std::string> missing = MissingGlyphs(table, language);
        EXPECT_TRUE(missing.empty()) << name << " " << code << " has characters its face lacks: "
                                     << fmt::format("{}", fmt::join(missing, " "));
        EXPECT_EQ(Count(table[index], "<color="), Count(table[0], "<color="))
            << name << " " << code << " opens another number of colour tags than English: \"" << table[index] << "\"";
        EXPECT_EQ(Count(table[index], "</color>"), Count(table[0], "</color>"))
            << name << " " << code << " closes another number of colour tags than English";
        // Only an entry identical to English goes on to need permission; English itself is
        // skipped.
        if (language == 0 || table[index] != table[0]) continue;
        const bool same = found != allowed.end() &&
                          std::find(found->second.begin(), found->second.end(), language) != found->second.end();
        EXPECT_TRUE(same) << name << " " << code << " is the English entry: \"" << table[0] << "\"";
    }
}

} // namespace table_checks
