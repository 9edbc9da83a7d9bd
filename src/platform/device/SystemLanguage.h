#pragma once

#include <string_view>

namespace engine {

// The languages a device can report, in the platform's order.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian, Italian, Japanese,
    Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
    Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown,
};

// A POSIX locale name ("ko_KR.UTF-8", "pt_BR", "zh_TW", "C") or a bare code ("ko") to a language.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace engine
