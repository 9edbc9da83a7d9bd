#pragma once

#include "core/Modules.h"

#include <array>

class TerrainController;

// The streamer's scene values. The run opens at 30 units a second (numEditSpeed × the starting run speed
// 0.78), quick enough to feel like a chase; the ramp adds 0.002 every half second, so the run is a third
// faster after a minute and reaches the top speed (1.5, about 58 units a second) after three minutes.
// Four pieces ahead: at least three whole pieces (180) less the stretch kept behind lie in front of the
// hero, 165 units, which is 2.9 s at the top speed, so an obstacle is always seen well before it matters.
// A point for every few units keeps the score readable for a run of minutes.
struct TrackTuning {
    static constexpr std::array<int, 3> listIndexScenesNormal{0, 1, 2};
    static constexpr std::array<int, 2> listIndexScenesBonus{3, 4};
    static constexpr int maxShowTerrainFront = 4;
    static constexpr int maxShowTerrainBack = 4;
    static constexpr float numEditSpeed = 38.5f;
    static constexpr float pointBySpeed = 0.3f;
    static constexpr float timeChangeSpeed = 0.5f;
    static constexpr float stepSpeedMove = 0.002f;
    static constexpr float destanShowMore = 15.0f;

    // World units a second at a run speed.
    static constexpr float TrackSpeed(float speedGame) { return numEditSpeed * speedGame; }
    // Seconds of play from the starting run speed to the top one.
    static constexpr float SecondsToTopSpeed() {
        return (Modules::maxSpeedGame - Modules::speedGameStart) / stepSpeedMove * timeChangeSpeed;
    }
};

void ApplyTrackTuning(TerrainController& terrain);
