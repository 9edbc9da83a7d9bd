#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/Font.h"

namespace engine::text {

enum class FontWeight { Regular, Bold };

// The installed face that writes a language best, found through fontconfig: Noto Sans (Latin, Cyrillic,
// Vietnamese), Noto Sans Arabic (Arabic), and the Noto CJK collection with the face index of the
// Japanese, Korean or Simplified Chinese forms. language is a BCP 47 code ("en", "ar", "ja", "ko",
// "zh-cn", "vi", …). Null when no face can be found (the log says so).
std::shared_ptr<const Font> FindFont(std::string_view language, FontWeight weight = FontWeight::Regular);

// The face used by a label that names none.
std::shared_ptr<const Font> DefaultFont();

} // namespace engine::text
