// The streamer's per-frame update, in the pass after all per-frame updates, so it sees where the hero
// has just moved: the slide back after a crash, the track sliding towards the runner, the recycling of
// at most one piece, the distance score and the passing markers.
#include "core/Modules.h"
#include "platform/object/Pool.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/math/RoundHalfEven.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainPieces.h"

#include <fmt/format.h>

namespace {

void MovePiece(const engine::Handle<engine::GameObject>& piece, float dz) {
    if (!piece) return;
    engine::Transform& transform = piece->transform();
    glm::vec3 at = transform.localPosition();
    at.z += dz;
    transform.setLocalPosition(at);
}

} // namespace

void TerrainController::LateUpdate() {
    CrashSlide();
    if (!TrackMayMove() || listShowTerrain.empty()) return;

    const float distance =
        numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * world().clock().deltaTime();
    // Forward the track comes towards the runner (-z); backward it runs away from it (+z), so the runner
    // travels back through the scene.
    const bool forward = runFront >= 1;
    const float dz = -distance * static_cast<float>(runFront);
    for (const auto& piece : listShowTerrain)
        MovePiece(piece, dz);

    Recycle();
    // Scored by the direction the frame ran in: the frame in which the bonus scene turns round was
    // still run backwards.
    if (forward) AddScore(distance);
    UpdatePassing();
}

void TerrainController::CrashSlide() {
    if (Modules::statusGame != StatusGame::over || Modules::runGameOverEffect || listShowTerrain.empty())
        return;
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = TerrainPieces::Z(listShowTerrain.front());
    }
    // A fixed distance a frame, not scaled by the frame time.
    for (const auto& piece : listShowTerrain)
        MovePiece(piece, speedEffect);
    if (TerrainPieces::Z(listShowTerrain.front()) > pointFirst + distanEffect)
        Modules::runGameOverEffect = true;
}

bool TerrainController::TrackMayMove() const {
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect)
        return false;
    // While the bonus road's backdrop is up, the track waits for the hero to come down onto the road.
    const engine::GameObject* backdrop = Modules::panelBGEffectBonus.get();
    return backdrop == nullptr || !backdrop->activeSelf() || Modules::runAffterDownBonus;
}

void TerrainController::Recycle() {
    const engine::Handle<engine::GameObject> first = listShowTerrain.front();
    bool due = false;
    if (runFront >= 1) {
        // The oldest piece's far end is destanShowMore behind the runner.
        const TerrainInformation* information = TerrainPieces::InformationOf(first);
        due = information == nullptr ||
              TerrainPieces::Z(first) <= -0.5f * information->lengthTerrain - destanShowMore;
    } else {
        // Running backward, the newest piece is the one coming up behind the runner.
        due = TerrainPieces::Z(listShowTerrain.back()) >= -destanShowMore;
    }
    if (!due) return;
    if (first) engine::Despawn(*first);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

void TerrainController::AddScore(float distance) {
    if (Modules::gameGuide == "YES") return;
    Modules::scorePlayer += distance * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    if (engine::Label* label = Modules::textScorePlay.get())
        label->text = fmt::format("{:0{}}", RoundHalfEven(Modules::scorePlayer), kScoreDigits);
}
