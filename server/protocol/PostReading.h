#pragma once

#include "protocol/FormFields.h"
#include "storage/ScoreStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::server {

// The table name each script of the game sends.
inline constexpr std::string_view kScoreTable = "useTolvane";
inline constexpr std::string_view kMissionTable = "MissionsiVeer";
inline constexpr std::string_view kChallengeTable = "ChallengeiVeer";

// A post either reads as a whole, checked and cleaned, or not at all.
struct PostReading {
    std::optional<PlayerPost> post;
    std::string problem; // why it was refused, for the log
};

PostReading ReadPost(const FormFields& form);

// A country code as the game sends it: "Null" or two Latin letters (taken in upper case).
std::optional<std::string> ReadCountry(std::string_view raw);

// The "limit" of a list request, kept within the list bounds; nothing when it is not a number.
std::optional<int> ReadLimit(std::optional<std::string_view> raw);

// A whole decimal number of at most ten digits, nothing else around it.
std::optional<std::int64_t> ReadDecimal(std::string_view raw);

} // namespace tolvane::server
