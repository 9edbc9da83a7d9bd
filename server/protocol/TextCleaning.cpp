/*
 * Turns names and avatar addresses into text that can stand in a list row. CleanName walks the
 * input one UTF-8 sequence at a time through DecodeOne, which IsValidUtf8 uses as well, while
 * CleanAvatarUrl works on single bytes, since it escapes every non-ASCII byte. Both fall back to
 * "Null" when nothing usable is left.
 */
#include "protocol/TextCleaning.h"

#include <cstdint>
#include <optional>

namespace tolvane::server {

namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// Decodes one UTF-8 sequence at the start of `text`; nothing for a malformed one.
std::optional<Decoded> DecodeOne(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Reads the first byte unchecked, so text must not be empty; both callers test that in their
    // loop condition.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The lowest code point that needs this length. C0 AF would decode to 0x2F, below 0x80, and is
    // turned down as overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

// Tab falls under the first range, so CleanName must handle it before asking here.
bool IsInvisibleControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0xFEFF;
}

void AppendPercent(std::string& out, unsigned char c) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto decoded = DecodeOne(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

std::string CleanName(std::string_view raw, std::size_t maxCodePoints) {
    std::string out;
    std::size_t count = 0;
    while (!raw.empty() && count < maxCodePoints) {
        const auto decoded = DecodeOne(raw);
        if (!decoded) {
            // Skipping one byte rather than a whole sequence lets a good character right after a
            // broken one survive.
            raw.remove_prefix(1);
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c == '\t') {
            out += ' ';
            ++count;
        } else if (c == ';') {
            out += ',';
            ++count;
        } else if (!IsInvisibleControl(c)) {
            out.append(raw.substr(0, decoded->length));
            ++count;
        }
        raw.remove_prefix(decoded->length);
    }
    // Trimming comes after the cut, so blanks at the front have used up part of maxCodePoints: two
    // blanks and "Ann" with a limit of 3 give "A".
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "Null";
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

std::string CleanAvatarUrl(std::string_view raw, std::size_t maxBytes) {
    if (!StartsWithNoCase(raw, "http://") && !StartsWithNoCase(raw, "https://")) return "Null";
    std::string out;
    out.reserve(raw.size());
    for (const char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) continue;
        if (c == ';' || c == ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c >= 0x80) {
            // ";" becomes "%3B". "%" itself is not escaped, so escapes already in the address stay
            // as they are.
            AppendPercent(out, c);
        } else {
            out += ch;
        }
    }
    if (out.size() > maxBytes) return "Null";
    return out;
}

} // namespace tolvane::server
