#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::server {

// What a mission or challenge record may hold. The game keeps the active record in its checked store,
// which only takes the ten digits, the Latin letters and ";" "-" "." "," "/"; a record with any other
// character would be lost at the player's next start.
//
// Mission record: id;label;kind;count;rewardKind;amount
//   kind: the look of the mission pick-ups, one of the collectable kinds coin (0) to balloon (12)
//   count: pick-ups to collect in one run
// Challenge record: id;label;WORD;rewardKind;min,max
//   WORD: upper-case Latin letters, one challenge pick-up each; the amount is drawn from min to max - 1
// Reward kinds: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters.

inline constexpr int kMissionKindCount = 13;
inline constexpr int kRewardKindCount = 5;
inline constexpr std::size_t kMaxRecordBytes = 128;

bool IsStoreSafe(std::string_view text);

// Nothing when the record is good, else what is wrong with it.
std::optional<std::string> MissionProblem(std::string_view record);
std::optional<std::string> ChallengeProblem(std::string_view record);

} // namespace tolvane::server
