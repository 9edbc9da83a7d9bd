/*
 * Checks mission and challenge records field by field and words the first problem found.
 * MissionProblem and ChallengeProblem both split the record at ";" and pass it through
 * CommonProblem, which must come first: it settles the field count, and the code after it indexes
 * the fields without looking again. The reward kind is then read before the amount is judged,
 * because the kind picks the cap the amount is held to.
 */
#include "protocol/TaskRules.h"

#include "protocol/PostReading.h"

#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <vector>

namespace tolvane::server {

namespace {

constexpr std::size_t kMaxTagBytes = 24;
constexpr std::int64_t kMaxMissionCount = 50;
constexpr std::size_t kMinWordLetters = 2;
constexpr std::size_t kMaxWordLetters = 10;

// The most of each reward kind one task may pay.
constexpr std::array<std::int64_t, kRewardKindCount> kMaxRewardAmount = {20'000, 10, 5, 5, 5};

// Empty parts are kept: "a;;b" gives three parts and an empty text gives one, so the result is
// never empty. The parts are views into text and last only as long as it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<std::string> CommonProblem(std::string_view record, const std::vector<std::string_view>& fields,
                                         std::size_t expected) {
    if (record.size() > kMaxRecordBytes) return fmt::format("longer than {} characters", kMaxRecordBytes);
    if (!IsStoreSafe(record)) return std::string("holds a character the game's store cannot keep");
    // The loop below reads fields[0] and fields[1], so the count must be known to be right by
    // then.
    if (fields.size() != expected) return fmt::format("has {} fields, not {}", fields.size(), expected);
    for (std::size_t i = 0; i < 2; ++i) {
        if (fields[i].empty() || fields[i].size() > kMaxTagBytes) {
            return fmt::format("field {} must hold 1 to {} characters", i, kMaxTagBytes);
        }
    }
    return std::nullopt;
}

// The bound keeps a kind from indexing past the end of kMaxRewardAmount.
std::optional<std::int64_t> RewardKind(std::string_view text) {
    const auto kind = ReadDecimal(text);
    if (!kind || *kind >= kRewardKindCount) return std::nullopt;
    return kind;
}

} // namespace

bool IsStoreSafe(std::string_view text) {
    for (const char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        c == ';' || c == '-' || c == '.' || c == ',' || c == '/';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> MissionProblem(std::string_view record) {
    const auto fields = Split(record, ';');
    if (auto problem = CommonProblem(record, fields, 6)) return problem;
    const auto kind = ReadDecimal(fields[2]);
    if (!kind || *kind >= kMissionKindCount) {
        return fmt::format("mission kind must be 0 to {}", kMissionKindCount - 1);
    }
    const auto count = ReadDecimal(fields[3]);
    if (!count || *count < 1 || *count > kMaxMissionCount) {
        return fmt::format("pick-up count must be 1 to {}", kMaxMissionCount);
    }
    const auto reward = RewardKind(fields[4]);
    if (!reward) return fmt::format("reward kind must be 0 to {}", kRewardKindCount - 1);
    const auto amount = ReadDecimal(fields[5]);
    // Kind 0 gives a cap of 20000 and kind 1 a cap of 10, so a mission ending in "1;11" is refused
    // while one ending in "0;11" passes.
    const auto cap = kMaxRewardAmount[static_cast<std::size_t>(*reward)];
    if (!amount || *amount < 1 || *amount > cap) return fmt::format("reward amount must be 1 to {}", cap);
    return std::nullopt;
}

std::optional<std::string> ChallengeProblem(std::string_view record) {
    const auto fields = Split(record, ';');
    if (auto problem = CommonProblem(record, fields, 5)) return problem;
    const auto word = fields[2];
    const bool letters =
        !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
    if (!letters || word.size() < kMinWordLetters || word.size() > kMaxWordLetters) {
        return fmt::format("the word must be {} to {} upper-case letters", kMinWordLetters, kMaxWordLetters);
    }
    const auto reward = RewardKind(fields[3]);
    if (!reward) return fmt::format("reward kind must be 0 to {}", kRewardKindCount - 1);
    const auto range = Split(fields[4], ',');
    // max itself is never drawn, so it may be one above the cap: for kind 1 the cap is 10, and
    // "5,11" is good and pays 5 to 10.
    const auto cap = kMaxRewardAmount[static_cast<std::size_t>(*reward)];
    // Split gives one part for "5" and three for "1,2,3"; the size is checked before range[1] is
    // read.
    if (range.size() != 2) return std::string("the reward range must read min,max");
    const auto low = ReadDecimal(range[0]);
    const auto high = ReadDecimal(range[1]);
    // The game draws min <= n < max, so max must lie above min.
    if (!low || !high || *low < 1 || *high <= *low || *high > cap + 1) {
        return fmt::format("the reward range must satisfy 1 <= min < max <= {}", cap + 1);
    }
    return std::nullopt;
}

} // namespace tolvane::server
