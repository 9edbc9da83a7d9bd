#include "TableChecks.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFrench = 2;

// Where a language writes a text of the results page as English does.
const table_checks::SameAsEnglish kSameAsEnglish = {
    {"topScore", {kFrench}}, // French games write "SCORE" as it is
};

TEST(TopTexts, EveryTableIsTranslatedAndDrawable) {
#define CHECK_TABLE(name) table_checks::ExpectTranslated(#name, AllLanguages::name, kSameAsEnglish);
    TOLVANE_TOP_TEXTS(CHECK_TABLE)
#undef CHECK_TABLE
}

// The login bonus note is composed as start + " 10000 " + end: the entries bring no spaces of their own,
// or the note would show a double gap around the amount.
TEST(TopTexts, LoginBonusNoteHalvesCarryNoOuterSpaces) {
    for (const AllLanguages::Table* table : {&AllLanguages::topNoteGetStart, &AllLanguages::topNoteGetEnd}) {
        for (const std::string& entry : *table) {
            ASSERT_FALSE(entry.empty());
            EXPECT_NE(entry.front(), ' ') << "\"" << entry << "\"";
            EXPECT_NE(entry.back(), ' ') << "\"" << entry << "\"";
        }
    }
}

} // namespace
