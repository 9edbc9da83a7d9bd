// Where the next visit to the menu and the next run resume, computed when a run ends: the scene, the
// slot of the oldest piece, where it stands and the ground under the runner, and the replay queue that
// reproduces the pieces on the track, substitutes included.
#include "core/Modules.h"
#include "run/hero/HeroController.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainPieces.h"

#include <algorithm>

namespace {

float GroundUnderRunner() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    HeroController* controller = hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
    return controller != nullptr ? controller->GetGroundNear() : 0.0f;
}

bool SupportsMenu(const TerrainInformation* information) {
    return information != nullptr && information->supportMenu;
}

} // namespace

glm::vec4 TerrainController::GetPointRunTerrain() {
    // 1. Only a normal scene is a place to come back to; a bonus scene gives the zero vector.
    if (std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScenesNow) ==
        listIndexScenesNormal.end())
        return glm::vec4(0.0f);

    // 2. The slot of the oldest piece on the track.
    const TerrainPieces pieces(Pool(), indexScenesNow);
    int slot = runCodeTerrain - maxShowTerrainFront;
    if (slot < 0) slot += Modules::gameGuide == "YES" ? maxShowTerrainFront : pieces.length();
    const float ground = GroundUnderRunner();
    listCodeTerrain.clear();

    const auto scene = static_cast<float>(indexScenesNow);
    const auto oldest = static_cast<float>(slot);
    auto queueTrack = [this] {
        for (std::size_t k = 0; k < listShowTerrain.size(); ++k) {
            if (k > 0) listCodeTerrain += TerrainPieces::kCodeSeparator;
            if (const TerrainInformation* information = TerrainPieces::InformationOf(listShowTerrain[k]))
                listCodeTerrain += information->codeTerrain;
        }
    };

    // 3. The track may stay as it is: the runner stands on a piece that may carry the menu, and the
    //    next piece may too or is still far enough ahead.
    if (listShowTerrain.size() < 2) {
        queueTrack();
        return {scene, oldest, listShowTerrain.empty() ? 0.0f : TerrainPieces::Z(listShowTerrain.front()),
                ground};
    }
    const TerrainInformation* first = TerrainPieces::InformationOf(listShowTerrain[0]);
    const TerrainInformation* second = TerrainPieces::InformationOf(listShowTerrain[1]);
    const bool secondFarAhead = second != nullptr && TerrainPieces::Z(listShowTerrain[1]) >=
                                                         0.5f * second->lengthTerrain + destanShowMore;
    if (SupportsMenu(first) && (SupportsMenu(second) || secondFarAhead)) {
        queueTrack();
        return {scene, oldest, TerrainPieces::Z(listShowTerrain[0]), ground};
    }

    // 4. The same pieces, with the oldest one under the runner.
    if (SupportsMenu(first)) {
        queueTrack();
        return {scene, oldest, 0.0f, 0.0f};
    }

    // 5. An earlier slot of the sequence that may carry the menu, laid afresh; -1 when there is none,
    //    and the hub then keeps the position it saved before.
    for (int earlier = slot - 1; earlier >= 0; --earlier)
        if (SupportsMenu(pieces.Information(earlier)))
            return {scene, static_cast<float>(earlier), 0.0f, 0.0f};
    return {scene, -1.0f, 0.0f, 0.0f};
}
