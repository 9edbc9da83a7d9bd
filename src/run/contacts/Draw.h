#pragma once

#include "platform/Engine.h"
#include "platform/random/Random.h"

// Chances are given in percent: a draw from 0 to 99 below the chance succeeds. Without the engine's
// random source (a bare test world) every draw is 0, so a chance above 0 always succeeds.
inline int DrawPercent() {
    constexpr int kPercent = 100;
    return engine::Engine::services().random != nullptr ? engine::Engine::random().Range(0, kPercent) : 0;
}
