// The streamer's life, the laying of pieces and the switching of scenes. The per-frame update is in
// TerrainRun.cpp, the passing markers in TerrainMarkers.cpp, the save point in TerrainSavePoint.cpp.
#include "track/streaming/TerrainController.h"

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Pool.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainInformation.h"
#include "track/streaming/TerrainPieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int kPercent = 100;

// A whole number from [a, b). Without the engine's random source (a bare world) every draw is a.
int DrawRange(int a, int b) {
    engine::Random* random = engine::Engine::services().random;
    return random != nullptr ? random->Range(a, b) : a;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// --- life --------------------------------------------------------------------------------------------

void TerrainController::Awake() {
    // The hub asks the track where the next run resumes.
    Modules::trackResumeSource = engine::Handle<engine::Behaviour>(this);
    // Taken here rather than in Start: the main page may rebuild the track from its own Start, which
    // can run before this one's.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
}

void TerrainController::Start() {
    Pool();
}

void TerrainController::OnDestroy() {
    if (Modules::trackResumeSource.get() == this) Modules::trackResumeSource.reset();
}

void TerrainController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kUpdateSpeedMapMethod, &TerrainController::UpdateSpeedMap);
    table.Add(kUpdateSpeedBackMethod, &TerrainController::UpdateSpeedBack);
    table.Add(kResetTerrainMethod, &TerrainController::ResetTerrain);
    table.Add(kSetNewSceneMethod, &TerrainController::SetNewScene);
    table.Add(kSetBonusSceneMethod, &TerrainController::SetBonusScene);
}

CreatePoolTerrains* TerrainController::Pool() {
    if (!poolTerrains && Modules::poolTerrains)
        poolTerrains = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
    return poolTerrains.get();
}

void TerrainController::LogOnce(const std::string& message) {
    if (reported_.insert(message).second) engine::Log::Error(fmt::format("TerrainController: {}", message));
}

void TerrainController::ClearTrack() {
    for (const auto& piece : listShowTerrain)
        if (piece) engine::Despawn(*piece);
    listShowTerrain.clear();
}

void TerrainController::RestoreMaxShow() {
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
}

// --- laying pieces -----------------------------------------------------------------------------------

bool TerrainController::InProtectedWindow(int slot, int i, int length) const {
    // The window of slots i .. i + maxShowTerrainFront - 1 wraps past the end of the sequence: a slot at
    // the sequence's start comes up again within that many placements, and its instance must be free
    // then. (Not wrapping it would let slot 0's instance stand in near the end of a sequence and be laid
    // a second time, still on the track, a few placements later.)
    const int ahead = ((slot - i) % length + length) % length;
    return ahead < maxShowTerrainFront;
}

int TerrainController::ChooseSlot(int i) {
    const TerrainPieces pieces(Pool(), indexScenesNow);
    const TerrainInformation* own = pieces.Information(i);
    if (own == nullptr) return i;
    const std::vector<std::string>& ran = own->listTerrainRan;

    int choice = -1;
    if (!listCodeTerrain.empty()) {
        // Replaying the last run: the first code is consumed whether or not it is one of the substitutes.
        const std::size_t cut = listCodeTerrain.find(TerrainPieces::kCodeSeparator);
        const std::string first = listCodeTerrain.substr(0, cut);
        listCodeTerrain = cut == std::string::npos ? std::string() : listCodeTerrain.substr(cut + 1);
        const auto found = std::find(ran.begin(), ran.end(), first);
        if (found != ran.end()) choice = static_cast<int>(found - ran.begin());
    } else {
        const int roll = DrawRange(0, kPercent);
        if (!ran.empty() && roll < own->percentRan) choice = DrawRange(0, static_cast<int>(ran.size()));
    }
    if (choice < 0) return i;

    const std::string& wanted = ran[static_cast<std::size_t>(choice)];
    const int length = pieces.length();
    auto freeWithCode = [&](int slot) {
        const engine::GameObject* instance = pieces.Instance(slot);
        const TerrainInformation* information = pieces.Information(slot);
        return instance != nullptr && !instance->activeSelf() && information != nullptr &&
               information->codeTerrain == wanted && !InProtectedWindow(slot, i, length);
    };
    for (int slot = 0; slot < i; ++slot)
        if (freeWithCode(slot)) return slot;
    for (int slot = i + maxShowTerrainFront; slot < length; ++slot)
        if (freeWithCode(slot)) return slot;
    return i; // no free instance outside the protected window: the slot's own piece
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    const TerrainPieces pieces(Pool(), indexScenesNow);
    if (!pieces.valid()) {
        LogOnce(fmt::format("scene {} has no pieces in the pool; nothing is laid", indexScenesNow));
        return;
    }
    const int length = pieces.length();
    int i = runCodeTerrain;

    // 1. End of the sequence: it repeats, except on the bonus road, where the track simply ends.
    if (i >= length) {
        if (Modules::useBonus) return;
        i = 0;
    }
    // 2. The backward run-in of a bonus scene has laid its first slot: turn round and run forward.
    if (i < 0) {
        if (runFront < 1) {
            runCodeTerrain = static_cast<int>(listShowTerrain.size());
            std::reverse(listShowTerrain.begin(), listShowTerrain.end());
            CancelInvoke(kUpdateSpeedBackMethod);
            Modules::speedGame = oldSpeedGame;
            Modules::startBonusRoad = true;
            runFront = 1;
            AddNewTerrain(handleSafe);
            Modules::ShowMessageBonusRoad(2);
            return;
        }
        i = 0; // a slot left over from a run-in that a scene switch cut short
    }
    // 3. The first-run guide keeps to the first few slots, over and over.
    if (Modules::gameGuide == "YES" && i >= maxShowTerrainFront) i = 0;

    // 4. The instance: a substitute's when laying forward, the slot's own when laying backward.
    const int slot = runFront >= 1 ? ChooseSlot(i) : i;
    engine::GameObject* instance = pieces.Instance(slot);
    TerrainInformation* information = pieces.Information(slot);
    runCodeTerrain = runFront >= 1 ? i + 1 : i - 1;
    if (instance == nullptr || information == nullptr) {
        LogOnce(fmt::format("slot {} of scene {} has no piece; it is skipped", slot, indexScenesNow));
        return;
    }
    if (instance->activeSelf()) {
        // Only a sequence shorter than the track can ask for a piece that is still on it.
        LogOnce(fmt::format("slot {} of scene {} is still on the track (the sequence is shorter than the "
                            "pieces shown); it is skipped",
                            slot, indexScenesNow));
        return;
    }

    // 5. The new piece touches the last one: ahead when laying forward, behind when backward.
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const engine::Handle<engine::GameObject>& last = listShowTerrain.back();
        const TerrainInformation* lastInformation = last ? last->GetComponent<TerrainInformation>() : nullptr;
        const float lastLength = lastInformation != nullptr ? lastInformation->lengthTerrain : 0.0f;
        const float front = static_cast<float>(runFront);
        z = TerrainPieces::Z(last) + front * 0.5f * lastLength + front * 0.5f * information->lengthTerrain;
    }

    // 6. Lay it.
    instance->transform().setLocalPosition({0.0f, 0.0f, z});
    instance->SetActive(true);
    information->Restart(handleSafe);
    listShowTerrain.emplace_back(instance);
}

// --- the speed ramps ---------------------------------------------------------------------------------

void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame != StatusGame::play) {
        Invoke(kUpdateSpeedMapMethod, timeChangeSpeed);
        return;
    }
    if (Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return; // the ramp is over for this run
    }
    Modules::speedGame += stepSpeedMove;
    Invoke(kUpdateSpeedMapMethod, timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += kSpeedBackStep;
    if (Modules::speedGame < kSpeedBackTop) Invoke(kUpdateSpeedBackMethod, kSpeedBackGap);
}

// --- scenes ------------------------------------------------------------------------------------------

void TerrainController::SetNewScene(int indexScene) {
    SetShown(Modules::panelFakeCity, true);
    RestoreMaxShow();
    runFront = 1;
    ClearTrack();

    const int previous = indexScenesNow;
    if (oldIndexScenesNow != -1) {
        indexScenesNow = oldIndexScenesNow; // back from a bonus scene
        oldIndexScenesNow = -1;
    } else if (indexScene >= 0) {
        indexScenesNow = indexScene;
    } else {
        // Any normal scene but the one just run. Drawing among the others is the same as drawing from
        // the whole list until the draw differs, and it ends even when no other scene exists.
        std::vector<int> others;
        for (int scene : listIndexScenesNormal)
            if (scene != previous) others.push_back(scene);
        if (others.empty())
            LogOnce(fmt::format("no normal scene differs from scene {}; the track stays in it", previous));
        else
            indexScenesNow = others[static_cast<std::size_t>(DrawRange(0, static_cast<int>(others.size())))];
    }

    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
    // runCodeTerrain is kept: a slot beyond the new sequence wraps to its start at the next placement.
    for (int n = 0; n < maxShowTerrainFront; ++n)
        AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
    if (listIndexScenesBonus.empty()) {
        LogOnce("no bonus scene is set; the track stays as it is");
        return;
    }
    SetShown(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;

    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0.0f;
    runFront = -1;
    ClearTrack();

    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = listIndexScenesBonus[static_cast<std::size_t>(
        DrawRange(0, static_cast<int>(listIndexScenesBonus.size())))];

    const TerrainPieces pieces(Pool(), indexScenesNow);
    runCodeTerrain = pieces.length() - 1;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();

    // The first piece at z = 0, the others behind it, from the sequence's end towards its start.
    for (int n = 0; n < maxShowTerrainBack; ++n)
        AddNewTerrain(true);
    Invoke(kUpdateSpeedBackMethod, Modules::timeShowChest);
}

void TerrainController::ResetTerrain() {
    CancelInvoke(kUpdateSpeedBackMethod);
    CancelInvoke(kUpdateSpeedMapMethod);
    oldIndexScenesNow = -1;
    SetShown(Modules::panelFakeCity, true);
    RestoreMaxShow();

    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    if (!TerrainPieces(Pool(), indexScenesNow).valid() || runCodeTerrain < 0) {
        // A saved position from other track content: start the first normal scene from its beginning.
        LogOnce(fmt::format("the saved track position (scene {}, slot {}) is not in the pool; the track "
                            "starts from the first normal scene",
                            indexScenesNow, runCodeTerrain));
        indexScenesNow = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
        runCodeTerrain = 0;
        pointCodeTerrain = 0.0f;
        listCodeTerrain.clear();
    }
    runFront = 1;
    ClearTrack();

    // The first piece is the one under the runner: its contents are reset at once.
    for (int n = 0; n < maxShowTerrainFront; ++n)
        AddNewTerrain(n > 0);
    Invoke(kUpdateSpeedMapMethod, timeChangeSpeed);
}
