#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they are sent: name, value.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes every byte but the unreserved ones (letters, digits, "-", ".", "_", "~"), so a space
// is "%20" and UTF-8 text goes byte by byte.
std::string PercentEncode(std::string_view text);

// The application/x-www-form-urlencoded body: name=value pairs joined by "&", both sides encoded.
std::string EncodeForm(const HttpForm& fields);

} // namespace engine
