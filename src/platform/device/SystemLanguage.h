#pragma once

#include <string_view>

namespace engine {

// The languages a device can report, in the platform's order.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown,
};
// clang-format on

// A POSIX locale name ("ko_KR.UTF-8", "pt_BR", "sr_RS@latin", "zh_TW", "C"), a language tag
// ("zh-Hant-HK") or a bare ISO 639-1 code ("ko") to a language; case does not matter. Chinese with a
// region or script is told apart (CN, SG, Hans: simplified; TW, HK, MO, Hant: traditional); bare "zh"
// is Chinese. "C", "POSIX", an empty name and any code not listed are Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace engine
