#include "TableChecks.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Where a language writes a text of a run as English does.
const table_checks::SameAsEnglish kSameAsEnglish = {};

TEST(PlayTexts, EveryTableIsTranslatedAndDrawable) {
#define CHECK_TABLE(name) table_checks::ExpectTranslated(#name, AllLanguages::name, kSameAsEnglish);
    TOLVANE_PLAY_TEXTS(CHECK_TABLE)
#undef CHECK_TABLE
}

// The win bonus's title has its number written in where the "?" stands, so every language needs exactly
// one plain "?" (a language's own question mark would never be replaced).
TEST(PlayTexts, WinBonusTitleHoldsOnePlaceholderInEveryLanguage) {
    for (int language = 0; language < AllLanguages::kLanguageCount; ++language) {
        const std::string& entry = AllLanguages::playWinXTimes[static_cast<std::size_t>(language)];
        EXPECT_EQ(std::count(entry.begin(), entry.end(), '?'), 1)
            << AllLanguages::listLangShort[static_cast<std::size_t>(language)] << ": \"" << entry << "\"";
    }
}

} // namespace
