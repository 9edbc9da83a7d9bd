#pragma once

#include <cstddef>
#include <cstdint>

namespace tolvane::server {

// Bounds on what a post and a list request may carry. Generous for any real player, tight enough that
// nothing a hostile client sends can bloat a row or overflow a counter.
inline constexpr std::size_t kMaxIdUserBytes = 128;
inline constexpr std::size_t kMaxNameCodePoints = 40;
inline constexpr std::size_t kMaxAvatarBytes = 512;
inline constexpr std::int64_t kMaxScore = 2'000'000'000;
// Head-to-head results not yet reported, per post.
inline constexpr std::int64_t kMaxCounterPerPost = 1'000;
inline constexpr int kMinListLimit = 1;
inline constexpr int kMaxListLimit = 100;
// What the game asks for when a request names no limit.
inline constexpr int kDefaultListLimit = 30;

} // namespace tolvane::server
