#pragma once

#include <cstdlib>

// A pixel read back from a window, and how far apart two colours are (the sum of the channels'
// differences), for checks that allow a driver's rounding.
struct Rgb {
    int r, g, b;
};

inline int Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
