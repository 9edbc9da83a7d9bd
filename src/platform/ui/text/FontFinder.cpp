/*
 * Picks an installed font face for a language and weight through fontconfig and keeps each answer
 * for later calls. FindFont normalises the code, looks in its map, and on a miss tries the
 * families from FamiliesFor in order until MatchFamily accepts one. Callers share the resulting
 * Font, so equal requests give the same address.
 */
#include "platform/ui/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace engine::text {

namespace {

// The families that write a language, best first.
std::vector<std::string> FamiliesFor(const std::string& language) {
    if (language == "ar" || language.starts_with("ar-")) return {"Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic"};
    if (language == "ja" || language.starts_with("ja-")) return {"Noto Sans CJK JP"};
    if (language == "ko" || language.starts_with("ko-")) return {"Noto Sans CJK KR"};
    // Taiwan and Hong Kong are tested before the general "zh-" prefix, which would otherwise give
    // them the Simplified Chinese forms.
    if (language == "zh-tw") return {"Noto Sans CJK TC"};
    if (language == "zh-hk") return {"Noto Sans CJK HK"};
    if (language == "zh" || language.starts_with("zh-")) return {"Noto Sans CJK SC"};
    return {"Noto Sans"};
}

// fontconfig's language names ("zh-cn", "ja"); a region it does not know falls back to the language.
std::string FontconfigLanguage(const std::string& language) {
    // Chinese keeps its region because the region tells the written forms apart; elsewhere it is
    // cut, so "pt-br" becomes "pt" and a code without a hyphen stays whole.
    if (language.starts_with("zh")) return language == "zh" ? "zh-cn" : language;
    return language.substr(0, language.find('-'));
}

// A pattern can carry several family names, so each is compared until the index runs out; the
// comparison is exact, including case.
bool HasFamily(FcPattern* pattern, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (family == reinterpret_cast<const char*>(value)) return true;
    return false;
}

// The installed face of that family closest to the weight, or null when the family is not installed.
std::shared_ptr<const Font> MatchFamily(const std::string& family, const std::string& language, FontWeight weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(FontconfigLanguage(language).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // fontconfig requires both substitutions before FcFontMatch; they apply the configured rules
    // and fill in the properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return nullptr;

    std::shared_ptr<const Font> found;
    FcChar8* file = nullptr;
    int index = 0;
    // FcFontMatch returns the nearest font even when the family is absent, so a match under
    // another name is refused and FindFont moves on to its next family.
    if (HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcChar8* fullName = nullptr;
        std::string name = family;
        if (FcPatternGetString(match, FC_FULLNAME, 0, &fullName) == FcResultMatch)
            name = reinterpret_cast<const char*>(fullName);
        found = std::make_shared<const Font>(Font{name, reinterpret_cast<const char*>(file), index});
    }
    // file and fullName point into match, so they are read before it is destroyed.
    FcPatternDestroy(match);
    return found;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The cast matters: std::tolower is undefined for negative char values.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An empty code shares the entry of "en".
    if (lowered.empty()) lowered = "en";
    return lowered;
}

} // namespace

std::shared_ptr<const Font> FindFont(std::string_view language, FontWeight weight) {
    // One Font per language and weight for the program's life, so labels can compare faces by address.
    static std::map<std::pair<std::string, FontWeight>, std::shared_ptr<const Font>> found;
    const std::string code = Lowered(language);
    const auto key = std::make_pair(code, weight);
    if (const auto it = found.find(key); it != found.end()) return it->second;

    std::shared_ptr<const Font> font;
    if (FcInit() == FcFalse) {
        Log::Error("fontconfig could not start: no fonts can be found");
    } else {
        for (const std::string& family : FamiliesFor(code)) {
            font = MatchFamily(family, code, weight);
            if (font != nullptr) break;
        }
        if (font == nullptr) Log::Error("no installed font writes the language \"" + code + "\"");
    }
    // A null result is stored too, so a failed search is neither repeated nor logged again for
    // that language and weight.
    found.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> DefaultFont() { return FindFont("en", FontWeight::Regular); }

} // namespace engine::text
