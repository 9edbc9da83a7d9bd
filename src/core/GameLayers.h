#pragma once

#include <cstdint>

#include "platform/object/Layers.h"

// The game's layer table, declared once at start-up (the program's main, the tests' main). Numbers are
// fixed by the order here, so masks are constants and nothing looks a name up while the game runs.
namespace GameLayers {

inline constexpr int kDefault = 0;
inline constexpr int kTerrain = 1;
inline constexpr int kBarrier = 2;
inline constexpr int kHero = 3;
inline constexpr int kEnemy = 4;
inline constexpr int kNight = 5;

constexpr std::uint32_t MaskOf(int layer) { return 1u << layer; }

inline void Declare() { engine::Layers::Declare({"KRV-Terrain", "KRV-Barrier", "KRV-Hero", "KRV-Enemy", "KRV-Night"}); }

} // namespace GameLayers
