#include "run/pickups/HighItemsController.h"

#include <cstddef>
#include <vector>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/random/Random.h"
#include "run/contacts/Draw.h"
#include "run/pickups/ItemInformation.h"
#include "run/pickups/MoveToMagnet.h"
#include "run/pickups/PlayParticle.h"
#include "platform/math/RoundHalfEven.h"
#include "track/streaming/TerrainController.h"

namespace {

bool Flying() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// A whole number from a to b - 1; a without the engine's random source (a bare test world).
int DrawRange(int a, int b) {
    return engine::Engine::services().random != nullptr ? engine::Engine::random().Range(a, b) : a;
}

// Heads or tails: -1 or +1.
int DrawSide() { return DrawRange(0, 2) == 0 ? -1 : 1; }

// A sky object out of sight is free to be laid again, whether it was hidden itself or went with a
// track piece that was put away.
bool Free(const engine::GameObject& object) { return !object.activeInHierarchy(); }

// The newest piece on the track, where sky objects are laid so that they come towards the hero with it.
engine::GameObject* NewestTrackPiece() {
    const auto* track = dynamic_cast<const TerrainController*>(Modules::trackResumeSource.get());
    if (track == nullptr || track->listShowTerrain.empty()) return nullptr;
    return track->listShowTerrain.back().get();
}

// The jetpack and the hoverbike are not offered high in the air of a jetpack or hoverbike flight.
bool OfferedInFlight(const engine::GameObject& object) {
    if (Modules::useJumper) return true;
    const auto* item = object.GetComponent<ItemInformation>();
    return item == nullptr || (item->typeItem != TypeItems::jetpack && item->typeItem != TypeItems::hoverbike);
}

// A pool object hidden since it last played (its coin was picked up, say) is free again whatever its
// particles were doing when it went out of sight.
template <class Effect, class Busy> Effect* FirstIdle(const std::vector<engine::Handle<engine::GameObject>>& pool, Busy busy) {
    for (const engine::Handle<engine::GameObject>& handle : pool) {
        engine::GameObject* object = handle.get();
        if (object == nullptr) continue;
        auto* effect = object->GetComponent<Effect>();
        if (effect == nullptr) continue;
        if (object->activeInHierarchy() && busy(*effect)) continue;
        return effect;
    }
    return nullptr;
}

void PlayBurst(const std::vector<engine::Handle<engine::GameObject>>& pool, const glm::vec3& pointShow, bool isCoins) {
    PlayParticle* burst = FirstIdle<PlayParticle>(pool, [](const PlayParticle& effect) { return effect.IsPlay(); });
    if (burst == nullptr) return; // all busy: the pick-up counts without its burst
    engine::GameObject& object = burst->gameObject();
    object.transform().setPosition(pointShow);
    object.SetActive(true);
    burst->Play(isCoins);
}

} // namespace

HighItemsController* HighItemsController::OfPool() {
    const engine::GameObject* pool = Modules::poolOthers.get();
    return pool != nullptr ? pool->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kResetAllItemsMethod, &HighItemsController::ResetAllItems);
}

void HighItemsController::ResetAllItems() {
    // Back on the pool as well: a sky object left on a track piece would come back with the piece.
    for (const auto* list : {&listCoins, &listItems})
        for (const engine::Handle<engine::GameObject>& item : *list)
            if (item) {
                // A coin on its way to a magnet would fly off again the next time it is laid.
                if (auto* pull = item->GetComponent<MoveToMagnet>()) pull->DestroyMe();
                item->SetActive(false);
                if (item->parentObject() != &gameObject()) item->SetParent(&gameObject(), true);
            }
}

void HighItemsController::PlayEffectCoin(engine::GameObject& parent) {
    engine::ParticleSystem* sparkle = FirstIdle<engine::ParticleSystem>(
        listParCoins, [](const engine::ParticleSystem& system) { return system.isPlaying(); });
    if (sparkle == nullptr) return;
    engine::GameObject& object = sparkle->gameObject();
    object.SetParent(&parent, false);
    object.transform().setLocalPosition(glm::vec3(0.0f));
    object.SetActive(true);
    sparkle->Play();
}

void HighItemsController::PlayEffectEatCoins(const glm::vec3& pointShow) { PlayBurst(listParEatCoins, pointShow, true); }

void HighItemsController::PlayEffectEatItems(const glm::vec3& pointShow) { PlayBurst(listParEatItems, pointShow, false); }

// --- the sky objects, each physics step -------------------------------------------------------------------

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!Flying()) {
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (!LayCoin()) return;
    if (runCoinLane == static_cast<int>(RoundHalfEven(0.5f * rangeChange.x))) LayItems();
    if (runCoinLane >= totalCoinLane) EndLaneRun();
}

bool HighItemsController::LayCoin() {
    if (listCoins.empty()) return false;
    if (oldIndexCoins < 0 || static_cast<std::size_t>(oldIndexCoins) >= listCoins.size()) oldIndexCoins = 0;
    engine::GameObject* last = listCoins[static_cast<std::size_t>(oldIndexCoins)].get();
    if (last == nullptr) return false;
    if (Free(*last)) {
        // The first coin of a flight goes straight into the lane of the run.
        Place(*last, static_cast<float>(indexLane) * kLaneWidth);
        StartLaneRun();
        return true;
    }
    if (last->transform().position().z > farMaxItems - distance) return false;

    engine::GameObject* next = nullptr;
    std::size_t index = 0;
    for (; index < listCoins.size(); ++index) {
        next = listCoins[index].get();
        if (next != nullptr && Free(*next)) break;
    }
    if (index == listCoins.size()) return false; // every coin is out already
    float x = static_cast<float>(indexLane) * kLaneWidth;
    if (indexLane != oldLane) {
        // The first coin of a new lane run sits half-way between the old lane and the new one.
        x = 0.5f * kLaneWidth * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    Place(*next, x);
    oldIndexCoins = static_cast<int>(index);
    runCoinLane += 1;
    return true;
}

void HighItemsController::LayItems() {
    const bool trampoline = Modules::useJumper;
    if (!trampoline && DrawPercent() >= percentItems) return;
    std::vector<engine::GameObject*> candidates;
    for (const engine::Handle<engine::GameObject>& handle : listItems)
        if (engine::GameObject* item = handle.get(); item != nullptr && Free(*item) && OfferedInFlight(*item))
            candidates.push_back(item);

    // A pair takes the two lanes the coins leave free; a single one a lane beside the coins.
    std::vector<int> lanes;
    if (DrawRange(0, 2) == 1 || trampoline) {
        if (candidates.size() < 2) return;
        if (indexLane == -1) lanes = {0, 1};
        else if (indexLane == 1) lanes = {0, -1};
        else lanes = {-1, 1};
    } else {
        if (candidates.empty()) return;
        lanes = {indexLane == 0 ? DrawSide() : 0};
    }
    for (const int lane : lanes) {
        const auto pick = static_cast<std::ptrdiff_t>(DrawRange(0, static_cast<int>(candidates.size())));
        engine::GameObject* item = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        Place(*item, static_cast<float>(lane) * kLaneWidth);
    }
}

void HighItemsController::StartLaneRun() {
    runCoinLane = 1;
    totalCoinLane = DrawRange(static_cast<int>(RoundHalfEven(rangeChange.x)), static_cast<int>(RoundHalfEven(rangeChange.y)));
}

void HighItemsController::EndLaneRun() {
    oldLane = indexLane;
    indexLane = indexLane != 0 ? 0 : DrawSide();
    StartLaneRun();
}

void HighItemsController::Place(engine::GameObject& object, float x) {
    object.transform().setPosition({x, heighItems, farMaxItems});
    object.SetActive(true);
    if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
    // With no track to ride on it waits here, on the pool that outlives the scenes.
    engine::GameObject* piece = NewestTrackPiece();
    object.SetParent(piece != nullptr ? piece : &gameObject(), true);
}
