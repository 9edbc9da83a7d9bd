#include "TableChecks.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

constexpr int kFrench = 2;
constexpr int kGerman = 3;
constexpr int kSpanish = 4;
constexpr int kPortuguese = 5;

// Where a language writes a text of the shop as English does.
const table_checks::SameAsEnglish kSameAsEnglish = {
    // French, German, Spanish and Portuguese players call the board by its English name.
    {"shopHoverboard", {kFrench, kGerman, kSpanish, kPortuguese}},
    // French and German write the jetpack as English does.
    {"shopJetpack", {kFrench, kGerman}},
    // German borrows the hoverbike's name unchanged.
    {"shopHoverbike", {kGerman}},
};

TEST(ShopTexts, EveryTableIsTranslatedAndDrawable) {
#define CHECK_TABLE(name) table_checks::ExpectTranslated(#name, AllLanguages::name, kSameAsEnglish);
    TOLVANE_SHOP_TEXTS(CHECK_TABLE)
#undef CHECK_TABLE
}

TEST(ShopTexts, EveryPackageIsTranslatedAndDrawable) {
    for (std::size_t item = 0; item < AllLanguages::kPackageCount; ++item) {
        const std::string name = "shopPackage[" + std::to_string(item) + "]";
        table_checks::ExpectTranslated(name, AllLanguages::shopPackage[item], kSameAsEnglish);
    }
}

// The packages are told apart by their names alone, so no language may give two of them the same one.
TEST(ShopTexts, PackagesHaveDistinctNamesInEveryLanguage) {
    for (std::size_t language = 0; language < AllLanguages::listLangShort.size(); ++language) {
        std::set<std::string> names;
        for (const AllLanguages::Table& package : AllLanguages::shopPackage)
            names.insert(package[language]);
        EXPECT_EQ(names.size(), AllLanguages::kPackageCount) << AllLanguages::listLangShort[language];
    }
}

} // namespace
