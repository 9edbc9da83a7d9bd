#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

// The bidirectional embedding levels of one paragraph, one per character (odd: right to left), its base
// direction taken from its first strong character.
struct ParagraphLevels {
    std::vector<std::uint8_t> levels;
    bool rightToLeft = false; // the paragraph's base direction
};
ParagraphLevels EmbeddingLevels(std::u32string_view paragraph);

// The visual order of one line of a paragraph (line = its characters, levels = theirs): for each place
// from left to right, the index in line of the character drawn there.
std::vector<int> VisualOrder(std::u32string_view line, const std::uint8_t* levels, bool rightToLeft);

} // namespace engine::text
