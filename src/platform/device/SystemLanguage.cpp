/*
 * Maps a locale name or language tag to a SystemLanguage. The text is split into lower-case parts,
 * of which the first is the language code. Chinese goes on to look at the later parts for a script
 * or region; other codes are looked up in a table and their later parts ignored.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

using enum SystemLanguage;

// Several codes may share a language: "iw" and "in" are the older codes for Hebrew and Indonesian.
// The array size is written out, so it must grow with each added pair.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kCodes{{
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},
    {"bg", Bulgarian},     {"ca", Catalan},       {"zh", Chinese},       {"cs", Czech},
    {"da", Danish},        {"nl", Dutch},         {"en", English},       {"et", Estonian},
    {"fo", Faroese},       {"fi", Finnish},       {"fr", French},        {"de", German},
    {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},
    {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},
    {"ja", Japanese},      {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},
    {"nb", Norwegian},     {"nn", Norwegian},     {"no", Norwegian},     {"pl", Polish},
    {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},       {"sh", SerboCroatian},
    {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},       {"th", Thai},
    {"tr", Turkish},       {"uk", Ukrainian},     {"vi", Vietnamese},
}};

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// "zh_TW.UTF-8@stroke" → {"zh", "tw"}; "zh-Hant-HK" → {"zh", "hant", "hk"}.
std::vector<std::string> Parts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The "<=" makes even an empty name yield one empty part, which lets SystemLanguageFromLocale
    // call front() without a check. For "zh_tw" (size 5), start goes 0, 3, 6 and the loop ends
    // after two parts.
    while (start <= locale.size()) {
        const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

SystemLanguage ChineseVariant(const std::vector<std::string>& parts) {
    // The first telling part wins, so a script placed before the region decides: "zh-Hans-HK" is
    // simplified although "hk" alone means traditional. Parts that tell nothing are passed over.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "hans" || part == "cn" || part == "sg" || part == "my") return ChineseSimplified;
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return ChineseTraditional;
    }
    return Chinese;
}

} // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    const std::vector<std::string> parts = Parts(locale);
    const std::string& code = parts.front();
    if (code == "zh") return ChineseVariant(parts);
    for (const auto& [known, language] : kCodes)
        if (known == code) return language;
    return Unknown;
}

} // namespace engine
