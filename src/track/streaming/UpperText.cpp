/*
 * Turns UTF-8 text into capitals one code point at a time, by fixed offsets and a small range
 * table, with no use of the locale. UpperText drives the loop: Decode reads a sequence, Upper maps
 * it, and Encode writes it back only when the letter changed. No state is kept between calls. A
 * sequence Decode refuses is copied one byte at a time, so bad input neither stops the loop nor
 * loses bytes.
 */
#include "track/streaming/UpperText.h"

#include <cstdint>

namespace {

using CodePoint = std::uint32_t;

// A block where capitals and small letters alternate: the capital on the even (or, for oddUpper, the
// odd) code point, its small letter right after it.
struct PairedBlock {
    // Both ends are inclusive. A block must begin on a capital and end on a small letter, because
    // Upper goes from a small letter to its capital by subtracting 1.
    CodePoint first;
    CodePoint last;
    bool oddUpper;
};

// Code points in the gaps break the alternation and stay unchanged: 0x0131, for one, would wrongly
// become 0x0130 if the first block ran on.
constexpr PairedBlock kPairedBlocks[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},  {0x014A, 0x0177, false},
    {0x0179, 0x017E, true},  {0x01A0, 0x01A1, false}, {0x01AF, 0x01B0, true},  {0x0460, 0x0481, false},
    {0x048A, 0x04BF, false}, {0x04C1, 0x04CE, true},  {0x04D0, 0x04FF, false}, {0x1E00, 0x1E95, false},
    {0x1EA0, 0x1EFF, false},
};

CodePoint Upper(CodePoint c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20; // Latin-1, but the division sign
    if (c == 0x00FF) return 0x0178;
    // Final sigma needs its own case: 0x03C2 - 0x20 is 0x03A2, which is no letter.
    if (c >= 0x03B1 && c <= 0x03C9) return c == 0x03C2 ? 0x03A3 : c - 0x20; // Greek; final sigma
    if (c == 0x03AC) return 0x0386;
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;
    if (c == 0x03CC) return 0x038C;
    if (c == 0x03CD || c == 0x03CE) return c - 0x3F;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20; // Cyrillic
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    for (const PairedBlock& block : kPairedBlocks) {
        if (c < block.first || c > block.last) continue;
        // 0x0105 is odd in a block with even capitals, so it becomes 0x0104; 0x0139 is odd in an
        // oddUpper block, so it is already a capital.
        const bool isUpper = ((c & 1u) == 1u) == block.oddUpper;
        return isUpper ? c : c - 1;
    }
    return c;
}

// Decodes one well-formed sequence at text[at]; its length in bytes, or 0 when the bytes there are not
// one (a stray continuation byte, a cut-off or over-long sequence).
std::size_t Decode(std::string_view text, std::size_t at, CodePoint& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    CodePoint value = 0;
    CodePoint smallest = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, which would otherwise read past the end of a cut-off sequence.
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    // The bytes C1 81 give 0x41, below the two-byte minimum of 0x80, so this over-long "A" is
    // refused.
    if (value < smallest) return 0;
    out = value;
    return length;
}

// Picks the shortest form: 0x0178 takes two bytes, C5 B8.
void Encode(CodePoint c, std::string& into) {
    if (c < 0x80) {
        into += static_cast<char>(c);
    } else if (c < 0x800) {
        into += static_cast<char>(0xC0u | (c >> 6));
        into += static_cast<char>(0x80u | (c & 0x3Fu));
    } else if (c < 0x10000) {
        into += static_cast<char>(0xE0u | (c >> 12));
        into += static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
        into += static_cast<char>(0x80u | (c & 0x3Fu));
    } else {
        into += static_cast<char>(0xF0u | (c >> 18));
        into += static_cast<char>(0x80u | ((c >> 12) & 0x3Fu));
        into += static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
        into += static_cast<char>(0x80u | (c & 0x3Fu));
    }
}

} // namespace

std::string UpperText(std::string_view text) {
    std::string upper;
    // Enough for the whole result, since each capital takes as many bytes as its small letter.
    upper.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        CodePoint c = 0;
        const std::size_t length = Decode(text, at, c);
        if (length == 0) {
            upper += text[at]; // not UTF-8: kept byte for byte
            ++at;
            continue;
        }
        const CodePoint capital = Upper(c);
        if (capital == c)
            upper.append(text.substr(at, length));
        else
            Encode(capital, upper);
        at += length;
    }
    return upper;
}
