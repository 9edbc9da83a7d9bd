#pragma once

#include <cmath>

// The game rounds to the nearest whole number, halves to the even one (scores on the labels, durations,
// lane runs).
inline long long RoundHalfEven(float value) {
    const double whole = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - whole;
    auto rounded = static_cast<long long>(whole);
    if (rest > 0.5 || (rest == 0.5 && rounded % 2 != 0)) ++rounded;
    return rounded;
}
