#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::server {

// Names and avatar addresses are shown on other players' boards, inside list rows where ";" and the line
// feed are separators. Cleaning makes any input safe to place in a row; it never fails.

// A display name: invalid UTF-8 and control characters (C0, DEL, C1, line and paragraph separators,
// bidirectional overrides, the byte-order mark) are dropped, ";" becomes ",", tabs become blanks,
// blanks at either end are trimmed and the result is cut to `maxCodePoints` characters.
// An empty result reads "Null", the game's own word for a missing value.
std::string CleanName(std::string_view raw, std::size_t maxCodePoints);

// An avatar address: only http:// and https:// addresses are kept; control characters are dropped and
// ";", blanks and non-ASCII bytes are percent-encoded, so the address still works and cannot split a
// row. Anything else, or a result longer than `maxBytes`, reads "Null".
std::string CleanAvatarUrl(std::string_view raw, std::size_t maxBytes);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

} // namespace tolvane::server
