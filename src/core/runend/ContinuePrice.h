#pragma once

#include <algorithm>

// The continue price doubles with each continue of the run: 1, 2, 4, 8 … keys. Past 2^30 no player
// could pay anyway, so the price stays there instead of overflowing.
inline int ContinuePrice(int continuesBought) {
    constexpr int kMaxDoublings = 30;
    return 1 << std::clamp(continuesBought, 0, kMaxDoublings);
}
