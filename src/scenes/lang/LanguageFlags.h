#pragma once

#include "platform/image/Image.h"

#include <vector>

namespace tolvane {

// The flags shown beside each language in the language list and the settings dialog, drawn in code into
// one atlas: one sprite per language in the tables' order (EN RU FR DE ES PT SA JP KR CN VN). A flag is
// a picture in its own colours (not tinted), kFlagWidth × kFlagHeight pixels, its corners slightly
// rounded and its edge a thin darker line, so a white flag still reads on a white card.
struct LanguageFlags {
    static constexpr int kFlagWidth = 96;
    static constexpr int kFlagHeight = 64;
    // Transparent pixels around each flag in the atlas, so filtered drawing never bleeds a neighbour in.
    static constexpr int kGutter = 2;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
};

std::vector<engine::Sprite> BuildLanguageFlags();

} // namespace tolvane
