#pragma once

#include <string>
#include <string_view>
#include <vector>

// One row of a score list: who, their picture and their score.
struct ListRow {
    // The row's place in the reply, counting the empty lines it skipped: boards show index + 1.
    int index = 0;
    std::string name;
    // A picture URL, or "Null".
    std::string avatar;
    // The score as the server wrote it (what the boards show) and as a number (what the opponent race
    // compares).
    std::string scoreText;
    int score = 0;
};

// Cuts a list reply into rows. "null" or an empty body has none. Rows are separated by a line feed and
// fields by ";": name, avatar URL, score; further fields are ignored. An empty line is skipped but still
// takes its place, so the rank after it is one higher. A row with fewer than three fields, or whose
// score is not a whole number that fits an int, is skipped the same way.
std::vector<ListRow> CutListReply(std::string_view body);

// Decimal digits only, at least one, within an int; false for anything else ("2.5", "-3", "", "12a").
bool ParseWholeNumber(std::string_view text, int& value);
