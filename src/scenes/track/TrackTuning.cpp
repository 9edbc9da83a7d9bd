/*
 * Copies the compile-time values of TrackTuning into a terrain controller, overwriting what its
 * fields held; the two scene lists are replaced rather than extended, so applying the values twice
 * gives the same result.
 */
#include "scenes/track/TrackTuning.h"

#include "track/streaming/TerrainController.h"

void ApplyTrackTuning(TerrainController& terrain) {
    using T = TrackTuning;
    terrain.listIndexScenesNormal.assign(T::listIndexScenesNormal.begin(), T::listIndexScenesNormal.end());
    terrain.listIndexScenesBonus.assign(T::listIndexScenesBonus.begin(), T::listIndexScenesBonus.end());
    terrain.maxShowTerrainFront = T::maxShowTerrainFront;
    terrain.maxShowTerrainBack = T::maxShowTerrainBack;
    terrain.numEditSpeed = T::numEditSpeed;
    terrain.pointBySpeed = T::pointBySpeed;
    terrain.timeChangeSpeed = T::timeChangeSpeed;
    terrain.stepSpeedMove = T::stepSpeedMove;
    terrain.destanShowMore = T::destanShowMore;
}
