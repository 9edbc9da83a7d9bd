#pragma once

#include "lang/AllLanguages.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Checks every table of a family reads as a translation should: no empty entry, every character drawn by
// the faces chosen for its language, and an entry equal to the English one only where that language
// writes it so.
namespace table_checks {

// The languages (by index) whose entry of a table may equal the English entry: a name, a number, a word
// the language borrows as it is.
using SameAsEnglish = std::map<std::string, std::vector<int>, std::less<>>;

// The characters of one entry (colour tags aside) that the language's title or text face has no glyph
// for, as "U+XXXX".
std::vector<std::string> MissingGlyphs(const AllLanguages::Table& table, int language);

// Runs every check on the table (the colour tags too: as many opened and closed as in English), reporting each fault with the table's name and the language's code.
void ExpectTranslated(std::string_view name, const AllLanguages::Table& table, const SameAsEnglish& allowed);

} // namespace table_checks
