#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every piece between separators, empty pieces included: "a;;b" gives "a", "", "b" and "" gives "".
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

// The pieces point into the text, so a text that dies at the end of the statement cannot be split: keep
// it in a named string first.
std::vector<std::string_view> SplitText(std::string&& text, char separator) = delete;

// Piece i, or "" when there are fewer pieces, so a short record never reads past its end.
inline std::string_view PieceAt(const std::vector<std::string_view>& pieces, std::size_t i) {
    return i < pieces.size() ? pieces[i] : std::string_view{};
}
