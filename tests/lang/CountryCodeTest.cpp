#include <gtest/gtest.h>

#include "lang/AllLanguages.h"
#include "online/GetCountryPlayer.h"

using engine::SystemLanguage;

TEST(ToCountryCode, UsesTheGamesOwnCodes) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::English, "US"},  {SystemLanguage::Vietnamese, "VN"}, {SystemLanguage::Czech, "HK"},
        {SystemLanguage::Greek, "JR"},    {SystemLanguage::Bulgarian, "BJ"},  {SystemLanguage::Faroese, "FU"},
        {SystemLanguage::SerboCroatian, "SP"}, {SystemLanguage::Basque, "US"}, {SystemLanguage::Dutch, "BE"},
        {SystemLanguage::Catalan, "ES"},  {SystemLanguage::Arabic, "SA"},    {SystemLanguage::Korean, "KR"},
        {SystemLanguage::ChineseTraditional, "CN"}, {SystemLanguage::ChineseSimplified, "CN"},
        {SystemLanguage::Afrikaans, "ZA"}, {SystemLanguage::Unknown, "Null"},
    };
    for (const auto& [language, code] : cases) EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), code) << code;
}

TEST(ToCountryCode, EveryPlatformLanguageHasARow) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        ASSERT_TRUE(GetCountryPlayer::COUTRY_CODES.contains(language)) << i;
        const std::string& code = GetCountryPlayer::COUTRY_CODES.at(language);
        EXPECT_TRUE(code.size() == 2 || code == "Null") << i;
    }
    // A value past the platform's list (a language added later) is looked up as unknown.
    EXPECT_EQ(GetCountryPlayer::ToCountryCode(static_cast<SystemLanguage>(200)), "Null");
}

TEST(ToCountryCode, TenCodesNameAnInterfaceLanguage) {
    // The device's language picks the interface language through these codes; English gives "US",
    // which names none, so an English device keeps the stored choice.
    int named = 0;
    for (const std::string& code : AllLanguages::listLangShort)
        for (const auto& [language, country] : GetCountryPlayer::COUTRY_CODES)
            if (country == code) {
                ++named;
                break;
            }
    EXPECT_EQ(named, 10);
}
