#pragma once

#include <string>
#include <string_view>

// A player's name in capitals, as the in-run target panel shows it. Names come from the social network
// in any script, so the text is read as UTF-8: Latin (with the Latin-1, Latin Extended-A and the
// Vietnamese letters), Greek and Cyrillic letters get their capital; everything else, and any byte
// that is not well-formed UTF-8, is kept as it is.
std::string UpperText(std::string_view text);
