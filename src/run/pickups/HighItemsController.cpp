#include "run/pickups/HighItemsController.h"

#include "core/Modules.h"
#include "platform/particles/ParticleSystem.h"
#include "run/pickups/PlayParticle.h"

// The sky coins and sky power-ups laid during a flight (this controller's own physics step) come with
// the flights; for now the controller clears its sky objects and serves the three particle pools.

namespace {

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
    for (const auto* list : {&listCoins, &listItems})
        for (const engine::Handle<engine::GameObject>& item : *list)
            if (item) item->SetActive(false);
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
