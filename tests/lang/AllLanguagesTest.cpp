/*
 * Pins the fixed facts of the language tables: the game's name, the order of the eleven codes, a
 * few known texts and the lists that start out empty. The order matters because one index selects
 * the same language in every table, so 6 is "SA" in the codes and the Arabic name in listLanguage.
 */
#include <gtest/gtest.h>

#include "lang/AllLanguages.h"

TEST(AllLanguages, ElevenLanguagesWithTheirShortCodesInOrder) {
    EXPECT_EQ(AllLanguages::gameName, "Tolvane Dash");
    const AllLanguages::Table codes = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    EXPECT_EQ(AllLanguages::listLangShort, codes);
    EXPECT_EQ(AllLanguages::listLanguage[0], "English");
    EXPECT_EQ(AllLanguages::listLanguage[6], "عربى");
    EXPECT_EQ(AllLanguages::listLanguage[10], "Tiếng Việt");
    for (bool offered : AllLanguages::listSupport) EXPECT_TRUE(offered);
}

TEST(AllLanguages, EveryTextHasAnEntryInEachLanguage) {
    // Pointers spare copying the tables; a failure prints the language's index only.
    for (const AllLanguages::Table* table : {&AllLanguages::listLanguage, &AllLanguages::topNoName,
                                             &AllLanguages::topLoading, &AllLanguages::menuWaitMoment})
        for (std::size_t i = 0; i < table->size(); ++i) EXPECT_FALSE((*table)[i].empty()) << i;
    EXPECT_EQ(AllLanguages::topNoName[0], "No name");
    EXPECT_EQ(AllLanguages::topLoading[0], "Loading");
    EXPECT_EQ(AllLanguages::menuWaitMoment[0], "Wait a Moment...");
    EXPECT_EQ(AllLanguages::menuWaitMoment[1], "Подождите минутку...");
    EXPECT_EQ(AllLanguages::menuWaitMoment[10], "Chờ giây lát...");
}

TEST(AllLanguages, FontsAndFlagsWaitForTheScene) {
    // Holds only while nothing earlier in the process has filled these static lists.
    EXPECT_TRUE(AllLanguages::listFontLangA.empty());
    EXPECT_TRUE(AllLanguages::listFontLangB.empty());
    EXPECT_TRUE(AllLanguages::listIconLang.empty());
}
