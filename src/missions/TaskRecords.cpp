/*
 * Checks the server's task texts and turns them into records. Both parsers first pass through
 * RecordFields, which refuses unusable texts and a wrong field count, and then read the numbers. A
 * single bad field rejects the whole record, so callers never get a half-filled one.
 */
#include "missions/TaskRecords.h"

#include "core/SaveLoadData.h"
#include "core/SplitText.h"
#include "online/protocol/ListReply.h"
#include "online/protocol/ScoreForms.h"

namespace {

constexpr char kFieldSeparator = ';';
constexpr char kRangeSeparator = ',';

// Fields of a mission record.
constexpr std::size_t kMissionKind = 2;
constexpr std::size_t kMissionCount = 3;
constexpr std::size_t kMissionRewardKind = 4;
constexpr std::size_t kMissionRewardAmount = 5;
// Fields of a challenge record.
constexpr std::size_t kChallengeWord = 2;
constexpr std::size_t kChallengeRewardKind = 3;
constexpr std::size_t kChallengeRewardRange = 4;

// The fields of a record the game could take at all, or none.
std::vector<std::string_view> RecordFields(std::string_view text, std::size_t count) {
    if (text.empty() || text == ScoreForms::kNoRows || !IsStorableRecord(text)) return {};
    auto fields = SplitText(text, kFieldSeparator);
    // An empty list means refusal, which is unambiguous because both callers ask for a count above
    // zero.
    if (fields.size() != count) return {};
    return fields;
}

} // namespace

bool IsStorableRecord(std::string_view text) {
    for (char c : text)
        if (SaveLoadData::IndexInAlphabet(c) < 0) return false;
    return true;
}

std::optional<MissionRecord> MissionRecord::Parse(std::string_view text) {
    const auto fields = RecordFields(text, kFieldCount);
    if (fields.empty()) return std::nullopt;
    MissionRecord record;
    if (!ParseWholeNumber(fields[kMissionKind], record.indexItem) ||
        !ParseWholeNumber(fields[kMissionCount], record.totalItem) ||
        !ParseWholeNumber(fields[kMissionRewardKind], record.indexBonus) ||
        !ParseWholeNumber(fields[kMissionRewardAmount], record.totalBonus))
        return std::nullopt;
    // The fields are only views into the caller's text, so the record keeps its own copy.
    record.text = std::string(text);
    return record;
}

std::optional<ChallengeRecord> ChallengeRecord::Parse(std::string_view text) {
    const auto fields = RecordFields(text, kFieldCount);
    // The empty list is tested first, since indexing it for the word would be out of range.
    if (fields.empty() || fields[kChallengeWord].empty()) return std::nullopt;
    const auto range = SplitText(fields[kChallengeRewardRange], kRangeSeparator);
    ChallengeRecord record;
    // The size is checked before range[0] and range[1] are read. "5,10" allows 5 to 9, while "5,5"
    // is refused because it leaves no amount to draw.
    if (range.size() != 2 || !ParseWholeNumber(fields[kChallengeRewardKind], record.indexBonus) ||
        !ParseWholeNumber(range[0], record.minBonus) || !ParseWholeNumber(range[1], record.maxBonus) ||
        record.maxBonus <= record.minBonus)
        return std::nullopt;
    for (char letter : fields[kChallengeWord])
        record.letters.emplace_back(1, letter);
    record.text = std::string(text);
    return record;
}
