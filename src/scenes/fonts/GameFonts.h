#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"

namespace tolvane {

// The interface languages' codes, in the order of the language tables (EN RU FR DE ES PT SA JP KR CN VN).
inline constexpr std::array<std::string_view, 11> kFontLanguages{"en", "ru", "fr", "de", "es", "pt",
                                                                 "ar", "ja", "ko", "zh-cn", "vi"};

// The faces each language is written in: A (bold) for titles, buttons and short labels, B (regular) for
// longer texts; one entry per language in the tables' order. A language with no face installed takes the
// default face.
struct GameFonts {
    std::vector<std::shared_ptr<const engine::Font>> listFontLangA;
    std::vector<std::shared_ptr<const engine::Font>> listFontLangB;
};

GameFonts BuildGameFonts();

} // namespace tolvane
