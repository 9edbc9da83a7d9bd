/*
 * Wraps FriBidi for text that mixes writing directions. Levels are worked out over a whole
 * paragraph, because a character's direction can depend on text beyond its line; a line's slice of
 * them then goes to VisualOrder, which turns it into a drawing order. Both functions fall back to
 * stored order when FriBidi reports failure.
 */
#include "platform/ui/text/BidiOrder.h"

#include <fribidi.h>

#include <numeric>

namespace engine::text {

namespace {

// FriBidiChar is a 32-bit code point like char32_t, so the text is passed without a copy.
const FriBidiChar* Characters(std::u32string_view text) { return reinterpret_cast<const FriBidiChar*>(text.data()); }

std::vector<FriBidiCharType> Types(std::u32string_view text) {
    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(Characters(text), static_cast<FriBidiStrIndex>(text.size()), types.data());
    return types;
}

} // namespace

ParagraphLevels EmbeddingLevels(std::u32string_view paragraph) {
    ParagraphLevels result;
    result.levels.assign(paragraph.size(), 0);
    if (paragraph.empty()) return result;
    const std::vector<FriBidiCharType> types = Types(paragraph);
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    fribidi_get_bracket_types(Characters(paragraph), static_cast<FriBidiStrIndex>(paragraph.size()), types.data(),
                              brackets.data());
    // A neutral request lets FriBidi settle the direction from the text and write it back here,
    // for rightToLeft below.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    std::vector<FriBidiLevel> levels(paragraph.size());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(paragraph.size()),
                                            &direction, levels.data()) == 0)
        return result; // no memory: left to right as stored
    for (std::size_t i = 0; i < levels.size(); ++i) result.levels[i] = static_cast<std::uint8_t>(levels[i]);
    result.rightToLeft = FRIBIDI_IS_RTL(direction);
    return result;
}

std::vector<int> VisualOrder(std::u32string_view line, const std::uint8_t* levels, bool rightToLeft) {
    std::vector<int> order(line.size());
    std::iota(order.begin(), order.end(), 0);
    if (line.empty()) return order;
    const std::vector<FriBidiCharType> types = Types(line);
    // A copy, since FriBidi resets the levels of trailing white space while reordering.
    std::vector<FriBidiLevel> lineLevels(levels, levels + line.size());
    // Starts as the identity and is permuted with the line: letters at levels 0, 1, 1 turn 0, 1, 2
    // into 0, 2, 1.
    std::vector<FriBidiStrIndex> map(order.begin(), order.end());
    if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), static_cast<FriBidiStrIndex>(line.size()), 0,
                             rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR, lineLevels.data(), nullptr,
                             map.data()) == 0)
        return order;
    for (std::size_t i = 0; i < map.size(); ++i) order[i] = map[i];
    return order;
}

} // namespace engine::text
