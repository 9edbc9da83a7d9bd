#pragma once

#include "protocol/FormFields.h"

#include <optional>
#include <string_view>

namespace tolvane::server {

// Decodes an application/x-www-form-urlencoded body: "name=value" pairs joined by "&", "+" for a blank,
// "%XY" for any byte. Strict: a "%" not followed by two hex digits, an empty name or more than
// `maxFields` fields make the whole body unreadable (nothing). The values are raw bytes; checking their
// text is the protocol's business.
std::optional<FormFields> DecodeForm(std::string_view body, std::size_t maxFields = 32);

// The value of one hex digit of a "%XY" escape (either case), or -1 when it is none.
int HexDigitValue(char c);

} // namespace tolvane::server
