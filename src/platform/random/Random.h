#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of random draws, seeded once (--seed) so a run can be replayed.
// Whole numbers come from the half-open range [a, b); real numbers from the closed range [a, b].
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    int Range(int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(engine_);
    }
    float Range(float a, float b) {
        if (b <= a) return a;
        const float t = static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
        return a + (b - a) * t; // t covers [0, 1] including both ends
    }
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

} // namespace engine
