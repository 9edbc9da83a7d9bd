/*
 * Turns a layout key into positioned glyph quads that point into the atlas. LayOut reads the
 * colour tags, then takes each paragraph through bidi levels, Itemize, shaping, BreakLines and
 * LineGlyphs, and finally aligns all lines in the box. Shaping comes before line breaking, so a
 * glyph's cluster, an index into its paragraph, is what ties it to its advance, line and colour.
 * Positions are in screen pixels until the quads and the block size are divided by the scale.
 */
#include "platform/ui/text/TextLayout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/text/BidiOrder.h"
#include "platform/ui/text/ColorTags.h"
#include "platform/ui/text/FaceCache.h"
#include "platform/ui/text/FontFinder.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace engine::text {

namespace {

// Faces tried, in order, for a character the label's own face lacks.
const std::vector<LoadedFace*>& FallbackFaces() {
    // Built on first use and then kept. A language whose font is missing is skipped, and the order
    // decides ties: an ideograph is offered to the Japanese face before the Korean and Chinese
    // ones.
    static const std::vector<LoadedFace*> faces = [] {
        std::vector<LoadedFace*> loaded;
        for (const char* language : {"en", "ar", "ja", "ko", "zh-cn"})
            if (const std::shared_ptr<const Font> font = FindFont(language))
                if (LoadedFace* face = LoadFace(*font)) loaded.push_back(face);
        return loaded;
    }();
    return faces;
}

// The no-break space (0xA0) is left out on purpose of the line breaker: it neither opens a break
// nor gets trimmed.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters drawn with their neighbour's face rather than choosing one: spaces, joiners, direction
// marks, variation selectors and combining marks.
bool FollowsNeighbour(char32_t c) {
    // A face chosen for these alone could split a run inside a word, and shaping cannot join or
    // position marks across runs.
    if (c < 0x20 || IsSpace(c) || c == 0xA0 || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F)) return true;
    const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Ideographs, kana and Hangul: a line may break between two of them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that never starts a line.
bool NeverStartsLine(char32_t c) {
    // The ASCII marks are listed too, so a comma after an ideograph stays on that ideograph's
    // line.
    constexpr std::u32string_view kClosing = U"、。，．：；！？）」』】〕〉》ー…,.:;!?)";
    return kClosing.find(c) != std::u32string_view::npos;
}

// A line may start at i (after a space, or beside a CJK character).
bool BreakBefore(std::u32string_view text, std::size_t i) {
    // A space cannot start a line, so "a  b" can break only at index 3, after both spaces.
    if (i == 0 || i >= text.size() || NeverStartsLine(text[i]) || IsSpace(text[i])) return false;
    return IsSpace(text[i - 1]) || IsCjk(text[i]) || IsCjk(text[i - 1]);
}

// A stretch shaped in one call. Runs are kept in text order and cover the paragraph without gaps,
// while the glyphs inside each are already in visual order.
struct Run {
    std::size_t from = 0, to = 0; // characters of the paragraph
    // Odd levels read right to left.
    std::uint8_t level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    LoadedFace* face = nullptr;
    std::vector<ShapedGlyph> glyphs; // visual order
};

// The paragraph split where the embedding level, the script or the face changes.
std::vector<Run> Itemize(std::u32string_view text, const std::vector<std::uint8_t>& levels, LoadedFace& primary) {
    hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
    std::vector<LoadedFace*> faces(text.size(), &primary);
    hb_script_t script = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t own = hb_unicode_script(unicode, text[i]);
        // Digits, punctuation and marks inherit the last real script, so "abc 12" stays one Latin
        // run.
        if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED && own != HB_SCRIPT_UNKNOWN) script = own;
        scripts[i] = script;
        if (FollowsNeighbour(text[i])) {
            // The previous face is already settled, fallback or not, so a combining mark stays
            // with its base character.
            faces[i] = i > 0 ? faces[i - 1] : &primary;
        } else if (!HasGlyph(primary, text[i])) {
            // If no fallback has the character either, it keeps the primary face set at the start.
            for (LoadedFace* fallback : FallbackFaces())
                if (fallback != &primary && HasGlyph(*fallback, text[i])) {
                    faces[i] = fallback;
                    break;
                }
        }
    }
    // Leading neutral characters take the first real script and face after them.
    std::size_t first = 0;
    while (first < text.size() && scripts[first] == HB_SCRIPT_COMMON) ++first;
    // In "12 abc" the first three entries become Latin. With no real script at all, first equals
    // the text size and the guard prevents a read past the end.
    for (std::size_t i = 0; i < first && first < text.size(); ++i) scripts[i] = scripts[first];

    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (runs.empty() || levels[i] != runs.back().level || scripts[i] != runs.back().script ||
            faces[i] != runs.back().face)
            runs.push_back(Run{i, i, levels[i], scripts[i], faces[i], {}});
        runs.back().to = i + 1;
    }
    return runs;
}

// A half-open range; from equal to to is a blank line.
struct Line {
    std::size_t from = 0, to = 0; // characters of the paragraph drawn on it
};

// Greedy line breaking: as many characters as fit in maxWidth, broken at the last place a line may start;
// a word longer than the line runs over it. The spaces where a line breaks are not drawn.
std::vector<Line> BreakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.size();
        if (wrap) {
            float width = 0.0f;
            std::size_t lastBreak = start;
            for (std::size_t i = start; i < text.size(); ++i) {
                // The break is noted before the width test, so the character that overflows can
                // itself start the next line.
                if (i > start && BreakBefore(text, i)) lastBreak = i;
                width += advances[i];
                // Spaces may hang past the edge, and requiring a break after start makes each line
                // advance. With advances of 10 and a limit of 50, "abc def" overflows at "e" (60),
                // so the lines are [0, 3) and [4, 7).
                if (width > maxWidth && !IsSpace(text[i]) && lastBreak > start) {
                    end = lastBreak;
                    break;
                }
            }
        }
        // Trimming happens only at a wrap; spaces ending the paragraph stay and count towards its
        // width.
        std::size_t drawnEnd = end;
        if (end < text.size())
            while (drawnEnd > start && IsSpace(text[drawnEnd - 1])) --drawnEnd;
        lines.push_back(Line{start, drawnEnd});
        start = end;
        while (start < text.size() && end < text.size() && IsSpace(text[start])) ++start;
    }
    // An empty paragraph still yields one line, so blank lines take up height.
    if (lines.empty()) lines.push_back(Line{});
    return lines;
}

// Holds a copy of the shaped glyph because the runs are gone once their paragraph is done.
struct PlacedGlyph {
    LoadedFace* face;
    ShapedGlyph shaped;
    glm::vec4 color;
};

// The glyphs of one line from left to right.
std::vector<PlacedGlyph> LineGlyphs(std::u32string_view paragraph, const ParagraphLevels& bidi,
                                    const std::vector<Run>& runs, const Line& line, const glm::vec4* colors) {
    std::vector<PlacedGlyph> placed;
    if (line.to <= line.from) return placed;
    const std::vector<int> order =
        VisualOrder(paragraph.substr(line.from, line.to - line.from), bidi.levels.data() + line.from, bidi.rightToLeft);
    std::vector<int> place(order.size());
    // Inverts the order, from visual place to character into character to visual place: {1, 2, 0}
    // becomes {2, 0, 1}.
    for (std::size_t visual = 0; visual < order.size(); ++visual) place[static_cast<std::size_t>(order[visual])] = static_cast<int>(visual);

    struct Piece {
        const Run* run;
        int place;
    };
    std::vector<Piece> pieces;
    for (const Run& run : runs) {
        const std::size_t from = std::max(run.from, line.from), to = std::min(run.to, line.to);
        if (from >= to) continue;
        // A run cut by a line break is placed by the leftmost character it has on this line; only
        // the order among runs has to be found here.
        int leftmost = static_cast<int>(order.size());
        for (std::size_t i = from; i < to; ++i) leftmost = std::min(leftmost, place[i - line.from]);
        pieces.push_back(Piece{&run, leftmost});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.place < b.place; });
    // Runs were shaped for the whole paragraph, so glyphs whose cluster lies on another line, or
    // in a trimmed space, are filtered out.
    for (const Piece& piece : pieces)
        for (const ShapedGlyph& glyph : piece.run->glyphs)
            if (glyph.cluster >= line.from && glyph.cluster < line.to)
                placed.push_back(PlacedGlyph{piece.run->face, glyph, colors[glyph.cluster]});
    return placed;
}

float LineWidth(const std::vector<PlacedGlyph>& glyphs) {
    float width = 0.0f;
    for (const PlacedGlyph& glyph : glyphs) width += glyph.shaped.advance;
    return width;
}

// Shared by both axes: Start is left or top, End is right or bottom.
enum class Edge { Start, Middle, End };
Edge Horizontal(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft: return Edge::Start;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight: return Edge::End;
    default: return Edge::Middle;
    }
}
Edge Vertical(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::UpperLeft: case TextAlignment::UpperCenter: case TextAlignment::UpperRight: return Edge::Start;
    case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight: return Edge::End;
    default: return Edge::Middle;
    }
}

} // namespace

TextMesh LayOut(const LayoutKey& key) {
    TextMesh mesh;
    // Written as a negated comparison so that a NaN scale is rejected too.
    if (key.font == nullptr || key.fontSize <= 0 || !(key.pixelScale > 0.0f)) return mesh;
    LoadedFace* const primary = LoadFace(*key.font);
    if (primary == nullptr) return mesh;

    // Size 15 at scale 1.5 gives 22.5, rounded to 23 pixels; the floor of 1 keeps tiny scales from
    // asking for size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(key.fontSize) * key.pixelScale)));
    const float scale = key.pixelScale;
    const glm::vec2 box = key.box * scale; // pixels from here on
    const FaceMetrics metrics = Metrics(*primary, pixelSize);
    // The descender is negative, so subtracting it adds: 20, -5 and a gap of 2 make 27 before the
    // spacing factor.
    const float lineHeight = (metrics.ascender - metrics.descender + metrics.lineGap) * key.lineSpacing;

    const StyledText styled = ReadColorTags(key.text, key.richText, key.color);
    const std::u32string_view all = styled.text;
    if (all.empty()) return mesh;

    // Each paragraph shaped whole, then broken into lines and reordered line by line.
    std::vector<std::vector<PlacedGlyph>> lines;
    std::size_t paragraphStart = 0;
    // The test includes the end position, so "a\n" gives a second, empty paragraph and counts as
    // two lines.
    while (paragraphStart <= all.size()) {
        std::size_t paragraphEnd = all.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string_view::npos) paragraphEnd = all.size();
        std::size_t textEnd = paragraphEnd;
        // Drops the carriage return of a CRLF ending so it is not shaped.
        if (textEnd > paragraphStart && all[textEnd - 1] == U'\r') --textEnd;
        const std::u32string_view paragraph = all.substr(paragraphStart, textEnd - paragraphStart);

        const ParagraphLevels bidi = EmbeddingLevels(paragraph);
        std::vector<Run> runs = Itemize(paragraph, bidi.levels, *primary);
        std::vector<float> advances(paragraph.size(), 0.0f);
        for (Run& run : runs) {
            Shape(*run.face, pixelSize, paragraph, run.from, run.to - run.from, run.script, (run.level & 1u) != 0, run.glyphs);
            // Glyphs sharing a cluster add up on its first character and the others keep 0, which
            // leaves the advances in text order for BreakLines.
            for (const ShapedGlyph& glyph : run.glyphs) advances[glyph.cluster] += glyph.advance;
        }
        // A box without width turns wrapping off. Clusters count from the paragraph's start, so
        // the colours are shifted to match.
        for (const Line& line : BreakLines(paragraph, advances, box.x, key.wrap && box.x > 0.0f))
            lines.push_back(LineGlyphs(paragraph, bidi, runs, line, styled.colors.data() + paragraphStart));
        paragraphStart = paragraphEnd + 1;
    }

    mesh.lines = static_cast<int>(lines.size());
    // Each paragraph adds at least one line, so the subtraction cannot wrap below zero.
    const float blockHeight = metrics.ascender - metrics.descender + static_cast<float>(lines.size() - 1) * lineHeight;
    float blockWidth = 0.0f;
    for (const auto& line : lines) blockWidth = std::max(blockWidth, LineWidth(line));
    mesh.size = glm::vec2(blockWidth, blockHeight) / scale;

    const Edge vertical = Vertical(key.alignment), horizontal = Horizontal(key.alignment);
    // y points up and the box is centred on 0. For a box 100 high and a block of 40, the top is
    // 50, -10 or 20 for upper, lower or middle.
    const float top = vertical == Edge::Start ? box.y * 0.5f
                      : vertical == Edge::End ? -box.y * 0.5f + blockHeight
                                              : blockHeight * 0.5f;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float width = LineWidth(lines[index]);
        float penX = horizontal == Edge::Start ? -box.x * 0.5f : horizontal == Edge::End ? box.x * 0.5f - width : -width * 0.5f;
        // Whole-pixel baselines keep glyph bitmaps aligned with the pixel rows.
        const float baseline = std::round(top - metrics.ascender - static_cast<float>(index) * lineHeight);
        for (const PlacedGlyph& placed : lines[index]) {
            const AtlasGlyph& atlas = GlyphOnAtlas(*placed.face, pixelSize, placed.shaped.glyph);
            if (atlas.page != nullptr) {
                // Only the drawn position is rounded; penX keeps its fraction, so rounding errors
                // do not add up along the line.
                const glm::vec2 origin(std::round(penX + placed.shaped.offsetX), baseline + std::round(placed.shaped.offsetY));
                GlyphQuad quad;
                quad.min = (origin + glm::vec2(static_cast<float>(atlas.left), static_cast<float>(atlas.top - atlas.height))) / scale;
                quad.max = (origin + glm::vec2(static_cast<float>(atlas.left + atlas.width), static_cast<float>(atlas.top))) / scale;
                const glm::vec2 pageSize(static_cast<float>(atlas.page->width), static_cast<float>(atlas.page->height));
                // v runs down while y runs up, so uvMin.y belongs to the quad's top edge, max.y.
                quad.uvMin = glm::vec2(static_cast<float>(atlas.x), static_cast<float>(atlas.y)) / pageSize;
                quad.uvMax = glm::vec2(static_cast<float>(atlas.x + atlas.width), static_cast<float>(atlas.y + atlas.height)) / pageSize;
                for (glm::vec4& corner : quad.colors) corner = placed.color;
                quad.page = atlas.page;
                mesh.quads.push_back(quad);
            }
            // Also done for glyphs without a page, which is how spaces take up room.
            penX += placed.shaped.advance;
        }
    }
    return mesh;
}

} // namespace engine::text
