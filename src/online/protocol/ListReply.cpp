/*
 * Cuts the text body of a list reply into typed rows, dropping a damaged line on its own so that
 * the rows around it survive.
 */
#include "online/protocol/ListReply.h"

#include "core/SplitText.h"
#include "online/protocol/ScoreForms.h"

#include <charconv>

namespace {

constexpr std::size_t kNameField = 0;
constexpr std::size_t kAvatarField = 1;
constexpr std::size_t kScoreField = 2;
constexpr std::size_t kFieldsNeeded = 3;

} // namespace

bool ParseWholeNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    // from_chars alone would accept a leading minus, so this check is what turns "-3" away.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2147483648" passes the digit check but does not fit an int: from_chars reports an error and
    // leaves value unchanged.
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<ListRow> CutListReply(std::string_view body) {
    std::vector<ListRow> rows;
    if (body.empty() || body == ScoreForms::kNoRows) return rows;
    const auto lines = SplitText(body, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const auto fields = SplitText(lines[i], ';');
        if (fields.size() < kFieldsNeeded) continue;
        ListRow row;
        if (!ParseWholeNumber(fields[kScoreField], row.score)) continue;
        // i counts skipped lines too: "a;u;5", an empty line and "b;v;3" give indexes 0 and 2.
        row.index = static_cast<int>(i);
        row.name = std::string(fields[kNameField]);
        row.avatar = std::string(fields[kAvatarField]);
        row.scoreText = std::string(fields[kScoreField]);
        rows.push_back(std::move(row));
    }
    return rows;
}
