#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::text {

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

// A label's text with its colour tags read: the characters to draw and each one's colour.
struct StyledText {
    std::u32string text;
    std::vector<glm::vec4> colors; // one per character of text
};

// Reads "<color=name>", "<color=#rrggbb>" and "<color=#rrggbbaa>" … "</color>" (nested) when richText is
// on; a tag it does not understand, and every tag when richText is off, shows as typed. A tag's colour
// replaces the label's colour, faded by the label's alpha.
StyledText ReadColorTags(std::string_view utf8, bool richText, glm::vec4 labelColor);

} // namespace engine::text
