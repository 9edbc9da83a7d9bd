#include "TableChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Where a language writes a wardrobe text as English does.
const table_checks::SameAsEnglish kSameAsEnglish = {
    // The loanword French, German, Spanish and Portuguese use for the boards, as the run's guide does.
    {"heroHoverboard", {2, 3, 4, 5}},
};

// The languages that write the runners' names in Latin letters as English does.
constexpr int kLatinNames[] = {2, 3, 4, 5, 10};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The digits of a line with its decimal mark read as a point: "Длина: 1,10 м" reads "1.10".
std::string Number(const std::string& line) {
    std::string number;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (!number.empty() && (c == '.' || c == ',')) {
            number += '.';
        } else if (!number.empty() && line.compare(i, 2, "\u066b") == 0) { // the Arabic decimal mark
            number += '.';
            ++i;
        }
    }
    return number;
}

template <std::size_t Items>
void ExpectItemsTranslated(const std::string& name, const AllLanguages::ItemTables<Items>& tables) {
    for (std::size_t item = 0; item < Items; ++item)
        table_checks::ExpectTranslated(name + "[" + std::to_string(item) + "]", tables[item], kSameAsEnglish);
}

TEST(HeroTexts, EveryTableIsTranslatedAndDrawable) {
#define CHECK_TABLE(name) table_checks::ExpectTranslated(#name, AllLanguages::name, kSameAsEnglish);
    TOLVANE_HERO_TEXTS(CHECK_TABLE)
#undef CHECK_TABLE
    ExpectItemsTranslated("heroInfoHero", AllLanguages::heroInfoHero);
    ExpectItemsTranslated("heroInfoHoverboard", AllLanguages::heroInfoHoverboard);
}

// A board's card is its name and three measures, one per line; the name is the same brand everywhere and
// every language gives the same sizes, whatever its decimal mark.
TEST(HeroTexts, BoardCardsAgreeWithEnglish) {
    for (std::size_t board = 0; board < AllLanguages::kHoverboardCount; ++board) {
        const AllLanguages::Table& card = AllLanguages::heroInfoHoverboard[board];
        const std::vector<std::string> english = Lines(card[0]);
        ASSERT_EQ(english.size(), 4u) << "heroInfoHoverboard[" << board << "]: " << card[0];
        for (int language = 1; language < AllLanguages::kLanguageCount; ++language) {
            const std::vector<std::string> lines = Lines(card[static_cast<std::size_t>(language)]);
            const std::string where = "heroInfoHoverboard[" + std::to_string(board) + "] " +
                                      AllLanguages::listLangShort[static_cast<std::size_t>(language)];
            ASSERT_EQ(lines.size(), english.size()) << where;
            EXPECT_EQ(lines[0], english[0]) << where;
            for (std::size_t measure = 1; measure < lines.size(); ++measure)
                EXPECT_EQ(Number(lines[measure]), Number(english[measure])) << where << " line " << measure;
        }
    }
}

// The first game's bonus names the board it unlocks, the second of the catalogue, in every language.
TEST(HeroTexts, TheBonusNamesTheBoardItUnlocks) {
    const AllLanguages::Table& card = AllLanguages::heroInfoHoverboard[1];
    EXPECT_EQ(Lines(card[0])[0], "Zuradedi DU");
    for (std::size_t language = 0; language < card.size(); ++language)
        EXPECT_NE(AllLanguages::playBonusContent[language].find(Lines(card[language])[0]), std::string::npos)
            << AllLanguages::listLangShort[language];
}

// A profile has English's lines and the same age; the Latin-script languages keep the runner's name as it
// is, the others transcribe it.
TEST(HeroTexts, ProfilesKeepNameAndAge) {
    for (std::size_t hero = 0; hero < AllLanguages::kCharacterCount; ++hero) {
        const AllLanguages::Table& profile = AllLanguages::heroInfoHero[hero];
        const std::vector<std::string> english = Lines(profile[0]);
        ASSERT_GE(english.size(), 3u) << "heroInfoHero[" << hero << "]: " << profile[0];
        for (int language = 1; language < AllLanguages::kLanguageCount; ++language) {
            const std::vector<std::string> lines = Lines(profile[static_cast<std::size_t>(language)]);
            const std::string where = "heroInfoHero[" + std::to_string(hero) + "] " +
                                      AllLanguages::listLangShort[static_cast<std::size_t>(language)];
            ASSERT_EQ(lines.size(), english.size()) << where;
            EXPECT_EQ(Number(lines[1]), Number(english[1])) << where;
            const bool latin =
                std::find(std::begin(kLatinNames), std::end(kLatinNames), language) != std::end(kLatinNames);
            if (latin)
                EXPECT_EQ(lines[0], english[0]) << where;
            else
                EXPECT_NE(lines[0], english[0]) << where << " writes the name in Latin letters";
        }
    }
}

} // namespace
