/*
 * Turns a label's UTF-8 into code points with one colour each. ReadColorTags scans the bytes for
 * tags and keeps a stack of colours whose top applies to the text being read. The stretches
 * between tags are decoded by DecodeUtf8 and appended together with that colour, so text and
 * colors stay the same length. ParseColor decides whether an opening tag is understood; if not,
 * its characters remain part of the plain text.
 */
#include "platform/ui/text/ColorTags.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Packed as 0xRRGGBB; ParseColor unpacks orange, 0xffa500, to 255, 165 and 0, each over 255.
constexpr std::array<NamedColor, 14> kNamedColors{{
    {"black", 0x000000},  {"blue", 0x0000ff},   {"cyan", 0x00ffff},  {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00ff00},  {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},   {"white", 0xffffff},
    {"yellow", 0xffff00}, {"brown", 0xa52a2a},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The colour a tag's value names ("red", "#ff8800", "#ff880080"), quotes allowed around it.
std::optional<glm::vec4> ParseColor(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha stays 1 when there are six digits, as the loop then fills three channels: ff8800
        // gives 1, 136/255 and 0.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const NamedColor& named : kNamedColors) {
        if (!SameLetters(named.name, value)) continue;
        return glm::vec4(static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                         static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                         static_cast<float>(named.rgb & 0xff) / 255.0f, 1.0f);
    }
    return std::nullopt;
}

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// Needs at <= text.size(), or the unsigned subtraction wraps round.
bool StartsWithLetters(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.size() - at >= prefix.size() && SameLetters(text.substr(at, prefix.size()), prefix);
}

} // namespace

// Each rejected sequence yields one U+FFFD and advances a single byte, so decoding picks up again
// at the next lead byte; continuation bytes left behind each give a U+FFFD of their own.
std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= utf8.size()) { // cut short at the end
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82, then
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by extra. C0 AF decodes to 0x2F,
        // below 0x80, so this overlong form is refused, as are surrogates and values past
        // 0x10FFFF.
        constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
        if (!valid || code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

StyledText ReadColorTags(std::string_view utf8, bool richText, glm::vec4 labelColor) {
    StyledText styled;
    std::vector<glm::vec4> stack{labelColor};
    std::size_t plainFrom = 0;
    // Uses the colour on top of the stack, so it must run before a tag pushes or pops.
    auto takePlain = [&](std::size_t until) {
        if (until <= plainFrom) return;
        const std::u32string run = DecodeUtf8(utf8.substr(plainFrom, until - plainFrom));
        styled.text += run;
        styled.colors.insert(styled.colors.end(), run.size(), stack.back());
    };
    std::size_t i = 0;
    while (richText && i < utf8.size()) {
        // The byte '<' is never part of a multi-byte UTF-8 character, so cutting the text there
        // cannot split one.
        if (utf8[i] != '<') {
            ++i;
            continue;
        }
        // With just the label's colour left there is nothing to close: the tag stays as text and
        // the stack never runs empty.
        if (StartsWithLetters(utf8, i, kCloseTag) && stack.size() > 1) {
            takePlain(i);
            stack.pop_back();
            i += kCloseTag.size();
            plainFrom = i;
            continue;
        }
        if (StartsWithLetters(utf8, i, kOpenTag)) {
            const std::size_t valueFrom = i + kOpenTag.size();
            const std::size_t end = utf8.find('>', valueFrom);
            if (end != std::string_view::npos) {
                if (const std::optional<glm::vec4> color = ParseColor(utf8.substr(valueFrom, end - valueFrom))) {
                    takePlain(i);
                    // Alpha is scaled by the label's, not by the enclosing tag's: 0x80 under a
                    // label at 0.5 gives about 0.25.
                    stack.push_back(glm::vec4(glm::vec3(*color), color->a * labelColor.a));
                    i = end + 1;
                    plainFrom = i;
                    continue;
                }
            }
        }
        // Steps past one byte, not the whole tag, so a good tag caught inside an unreadable value
        // is still found.
        ++i;
    }
    takePlain(utf8.size());
    return styled;
}

} // namespace engine::text
