#include "TableChecks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr int kFrench = 2;
constexpr int kGerman = 3;
constexpr int kSpanish = 4;
constexpr int kPortuguese = 5;

// Where a language writes the new-best, mystery-box or notification texts as English does.
const table_checks::SameAsEnglish kSameAsEnglish = {
    // The reminder's title is the game's title, a name, in every language.
    {"notifiTitle", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    // The board is called a hoverboard in these languages too, as the run's guide calls it.
    {"otherNameItemBonus[2]", {kFrench, kGerman, kSpanish, kPortuguese}},
};

TEST(OtherTexts, EveryTableIsTranslatedAndDrawable) {
#define CHECK_TABLE(name) table_checks::ExpectTranslated(#name, AllLanguages::name, kSameAsEnglish);
    TOLVANE_OTHER_TEXTS(CHECK_TABLE)
    TOLVANE_NOTIFI_TEXTS(CHECK_TABLE)
#undef CHECK_TABLE
}

TEST(OtherTexts, EveryBonusItemIsTranslatedAndDrawable) {
    for (std::size_t item = 0; item < AllLanguages::kBonusItemCount; ++item) {
        table_checks::ExpectTranslated(fmt::format("otherNameItemBonus[{}]", item),
                                       AllLanguages::otherNameItemBonus[item], kSameAsEnglish);
        table_checks::ExpectTranslated(fmt::format("otherInfoItemBonus[{}]", item),
                                       AllLanguages::otherInfoItemBonus[item], kSameAsEnglish);
    }
}

TEST(OtherTexts, ReminderTitleIsTheGameTitleInEveryLanguage) {
    for (const std::string& entry : AllLanguages::notifiTitle)
        EXPECT_EQ(entry, AllLanguages::gameName);
}

// A reward's title is the amount, a space and the name: a name that brought its own outer space would show
// a double gap.
TEST(OtherTexts, BonusItemNamesCarryNoOuterSpaces) {
    for (const AllLanguages::Table& table : AllLanguages::otherNameItemBonus) {
        for (const std::string& entry : table) {
            ASSERT_FALSE(entry.empty());
            EXPECT_NE(entry.front(), ' ') << "\"" << entry << "\"";
            EXPECT_NE(entry.back(), ' ') << "\"" << entry << "\"";
        }
    }
}

} // namespace
