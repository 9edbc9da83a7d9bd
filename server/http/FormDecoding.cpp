/*
 * Splits a form body into pairs, and each pair at its first "=", before undoing any escape. In
 * that order an escaped "%26" or "%3D" stays data instead of acting as a separator.
 */
#include "http/FormDecoding.h"

#include <string>

namespace tolvane::server {

namespace {

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" fails here, while "%41" gives 4 * 16 + 1
            // = 65, an "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigitValue(text[i + 1]);
            const int low = HexDigitValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<FormFields> DecodeForm(std::string_view body, std::size_t maxFields) {
    FormFields fields;
    while (!body.empty()) {
        const auto end = body.find('&');
        const auto pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        // Stray separators, as in "a=1&&b=2", are neither a field nor an error.
        if (pair.empty()) continue;
        // Exactly maxFields fields pass; one more non-empty pair fails the body before it is
        // decoded.
        if (fields.Size() == maxFields) return std::nullopt;
        const auto equals = pair.find('=');
        auto name = Unescape(pair.substr(0, equals));
        auto value =
            Unescape(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value || name->empty()) return std::nullopt;
        fields.Add(std::move(*name), std::move(*value));
    }
    return fields;
}

} // namespace tolvane::server
