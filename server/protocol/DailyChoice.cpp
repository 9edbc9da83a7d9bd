#include "protocol/DailyChoice.h"

#include <numeric>

namespace tolvane::server {

namespace {

// A step through the set that visits every record once per cycle (coprime with the count), about the
// golden fraction of the set long so that neighbouring records land far apart.
std::size_t Stride(std::size_t count) {
    if (count <= 2) return 1;
    auto stride = static_cast<std::size_t>(static_cast<double>(count) * 0.618);
    while (std::gcd(stride, count) != 1)
        ++stride;
    return stride;
}

} // namespace

std::int64_t UtcDayNumber(std::chrono::system_clock::time_point when) {
    return std::chrono::floor<std::chrono::days>(when).time_since_epoch().count();
}

std::size_t DailyIndex(std::int64_t day, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    const auto position = static_cast<std::size_t>(((day % n) + n) % n);
    return (position * Stride(count)) % count;
}

} // namespace tolvane::server
