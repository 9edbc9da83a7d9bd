#include "core/Modules.h"
#include "TableChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

constexpr int kRussian = 1, kFrench = 2, kGerman = 3, kSpanish = 4, kPortuguese = 5, kArabic = 6,
              kJapanese = 7, kKorean = 8, kChinese = 9, kVietnamese = 10;

// Where a language writes a text of the menu as English does.
const table_checks::SameAsEnglish kSameAsEnglish = {
    {"menuMissions", {kFrench}},            // French writes "Missions" as English does
    {"menuShop", {kGerman}},                // German says "Shop"
    {"menuOnline", {kGerman, kPortuguese}}, // a loanword in German and Brazilian Portuguese
    // What a share posts and an invitation sends is English in every language but Vietnamese...
    {"menuInforDetail",
     {kRussian, kFrench, kGerman, kSpanish, kPortuguese, kArabic, kJapanese, kKorean, kChinese}},
    {"menuInforStart",
     {kRussian, kFrench, kGerman, kSpanish, kPortuguese, kArabic, kJapanese, kKorean, kChinese}},
    {"menuInforEnd",
     {kRussian, kFrench, kGerman, kSpanish, kPortuguese, kArabic, kJapanese, kKorean, kChinese}},
    // ...and the invitation's own message and title are English in all of them.
    {"menuMessageInvite",
     {kRussian, kFrench, kGerman, kSpanish, kPortuguese, kArabic, kJapanese, kKorean, kChinese, kVietnamese}},
    {"menuTitleInvite",
     {kRussian, kFrench, kGerman, kSpanish, kPortuguese, kArabic, kJapanese, kKorean, kChinese, kVietnamese}},
};

TEST(MenuTexts, EveryTableIsTranslatedAndDrawable) {
#define CHECK_TABLE(name) table_checks::ExpectTranslated(#name, AllLanguages::name, kSameAsEnglish);
    TOLVANE_MENU_TEXTS(CHECK_TABLE)
#undef CHECK_TABLE
}

// The texts a share posts and an invitation sends: the same English entry in the first ten languages and
// the Vietnamese one (or the English again) in the eleventh.
TEST(MenuTexts, SharedTextsAreTheFixedSentences) {
    const std::string& title = AllLanguages::gameName;
    struct Fixed {
        std::string_view name;
        const AllLanguages::Table& table;
        std::string english;
        std::string vietnamese;
    };
    const Fixed fixed[] = {
        {"menuInforDetail", AllLanguages::menuInforDetail,
         title + " is a fun, addicting, endless running game.",
         title + " la mot tro choi chay vo tan vui nhon va gay nghien."},
        {"menuInforStart", AllLanguages::menuInforStart, "I scored", "Toi dat duoc"},
        {"menuInforEnd", AllLanguages::menuInforEnd, "points, in " + title + ", what about you?",
         "diem, trong tro choi " + title + ", con ban thi sao?"},
        {"menuMessageInvite", AllLanguages::menuMessageInvite, "Come play this great game!",
         "Come play this great game!"},
        {"menuTitleInvite", AllLanguages::menuTitleInvite, "INVITE FRIENDS", "INVITE FRIENDS"},
    };
    for (const Fixed& table : fixed) {
        for (int language = 0; language < kVietnamese; ++language)
            EXPECT_EQ(table.table[static_cast<std::size_t>(language)], table.english)
                << table.name << " " << AllLanguages::listLangShort[static_cast<std::size_t>(language)];
        EXPECT_EQ(table.table[kVietnamese], table.vietnamese) << table.name << " VN";
    }
}

// The invitation note writes the coins one friend pays inside its green bracket, in every language.
TEST(MenuTexts, InvitationNoteShowsTheRewardPerFriend) {
    EXPECT_EQ(AllLanguages::menuNoteInvite[0],
              "Send out invitations to your friends <color=green>(300 coins/ "
              "friend)</color>. The more friends you invite, the more coins "
              "you will get.");
    const std::string coins = std::to_string(Modules::coinBonusInvite);
    for (std::size_t language = 0; language < AllLanguages::menuNoteInvite.size(); ++language) {
        const std::string& note = AllLanguages::menuNoteInvite[language];
        const std::size_t open = note.find("<color=green>");
        const std::size_t close = note.find("</color>");
        ASSERT_NE(open, std::string::npos) << AllLanguages::listLangShort[language];
        ASSERT_NE(close, std::string::npos) << AllLanguages::listLangShort[language];
        EXPECT_NE(note.substr(open, close - open).find(coins), std::string::npos)
            << AllLanguages::listLangShort[language] << ": " << note;
    }
}

// The missions' one button tells Cancel from Apply by whether its label is one of the Cancel words, so no
// language's Apply may read as any language's Cancel.
TEST(MenuTexts, ApplyNeverReadsAsCancel) {
    for (const std::string& apply : AllLanguages::menuApply) {
        const bool isCancel = std::find(AllLanguages::menuCancel.begin(), AllLanguages::menuCancel.end(),
                                        apply) != AllLanguages::menuCancel.end();
        EXPECT_FALSE(isCancel) << apply;
    }
}

} // namespace
