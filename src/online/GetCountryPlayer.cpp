/*
 * Gives a short country code for the system's language. The table is built once at program start
 * and then only read. Several languages may share a code, as Catalan and Spanish do with "ES", so
 * a code can't be turned back into a language.
 */
#include "online/GetCountryPlayer.h"

namespace {

using engine::SystemLanguage;

// Callers get this text, not an empty one, both for Unknown and for a language the table lacks.
constexpr const char* kNoCode = "Null";

template <class Language> std::map<Language, std::string> MakeCountryCodes() {
    std::map<Language, std::string> codes{
        {Language::Afrikaans, "ZA"},
        {Language::Arabic, "SA"},
        {Language::Basque, "US"},
        {Language::Belarusian, "BY"},
        {Language::Bulgarian, "BJ"},
        {Language::Catalan, "ES"},
        {Language::Chinese, "CN"},
        {Language::Czech, "HK"},
        {Language::Danish, "DK"},
        {Language::Dutch, "BE"},
        {Language::English, "US"},
        {Language::Estonian, "EE"},
        {Language::Faroese, "FU"},
        {Language::Finnish, "FI"},
        {Language::French, "FR"},
        {Language::German, "DE"},
        {Language::Greek, "JR"},
        {Language::Hebrew, "IL"},
        {Language::Hungarian, "HU"},
        {Language::Icelandic, "IS"},
        {Language::Indonesian, "ID"},
        {Language::Italian, "IT"},
        {Language::Japanese, "JP"},
        {Language::Korean, "KR"},
        {Language::Latvian, "LV"},
        {Language::Lithuanian, "LT"},
        {Language::Norwegian, "NO"},
        {Language::Polish, "PL"},
        {Language::Portuguese, "PT"},
        {Language::Romanian, "RO"},
        {Language::Russian, "RU"},
        {Language::SerboCroatian, "SP"},
        {Language::Slovak, "SK"},
        {Language::Slovenian, "SI"},
        {Language::Spanish, "ES"},
        {Language::Swedish, "SE"},
        {Language::Thai, "TH"},
        {Language::Turkish, "TR"},
        {Language::Ukrainian, "UA"},
        {Language::Vietnamese, "VN"},
        {Language::ChineseSimplified, "CN"},
        {Language::ChineseTraditional, "CN"},
        {Language::Unknown, kNoCode},
    };
    return codes;
}

} // namespace

// Filled during static initialization, so static initializers in other source files must not rely
// on it being ready.
const std::map<SystemLanguage, std::string> GetCountryPlayer::COUTRY_CODES = MakeCountryCodes<SystemLanguage>();

std::string GetCountryPlayer::ToCountryCode(SystemLanguage language) {
    // Uses find because the map is const and operator[], which inserts absent keys, isn't
    // available on it.
    const auto it = COUTRY_CODES.find(language);
    return it != COUTRY_CODES.end() ? it->second : kNoCode;
}
