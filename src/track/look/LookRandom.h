#pragma once

#include "platform/Engine.h"
#include "platform/random/Random.h"

// A real number from [a, b] from the engine's random source; without one (a bare world) always a.
inline float LookRange(float a, float b) {
    engine::Random* random = engine::Engine::services().random;
    return random != nullptr ? random->Range(a, b) : a;
}
