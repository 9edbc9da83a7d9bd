#include "TrackBench.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/contacts/BarrierController.h"
#include "run/pickups/ItemInformation.h"
#include "scenes/track/TrackPool.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainInformation.h"

#include <gtest/gtest.h>

namespace {

// The display objects of a piece, as the piece collects them: the children of containDisplays, the
// grandchildren of coinDisplays, and the listObjectChilds entries (an entry with a barrier or a pick-up
// itself, else its children).
std::vector<engine::GameObject*> Displays(const TerrainInformation& info) {
    std::vector<engine::GameObject*> displays;
    if (info.containDisplays)
        for (engine::GameObject* child : info.containDisplays->children())
            displays.push_back(child);
    if (info.coinDisplays)
        for (engine::GameObject* group : info.coinDisplays->children())
            for (engine::GameObject* coin : group->children())
                displays.push_back(coin);
    for (const auto& entry : info.listObjectChilds) {
        if (!entry) continue;
        if (entry->GetComponent<BarrierController>() != nullptr ||
            entry->GetComponent<ItemInformation>() != nullptr) {
            displays.push_back(entry.get());
        } else {
            for (engine::GameObject* child : entry->children())
                displays.push_back(child);
        }
    }
    return displays;
}

std::vector<engine::GameObject*> Insteads(const TerrainInformation& info) {
    std::vector<engine::GameObject*> insteads;
    if (info.containInsteads)
        for (engine::GameObject* child : info.containInsteads->children())
            insteads.push_back(child);
    if (info.coinInsteads)
        for (engine::GameObject* group : info.coinInsteads->children())
            for (engine::GameObject* coin : group->children())
                insteads.push_back(coin);
    return insteads;
}

} // namespace

TrackBench::TrackBench() {
    engine::World::BuildScope scope(world_.world());
    poolObject_ = &world_.world().CreateObject("PoolTerrains");
    pool_ = &poolObject_->AddComponent<CreatePoolTerrains>();
    BuildTrackPool(world_.world(), *poolObject_, *pool_);
    for (const auto& handle : pool_->listTypeTerrain) {
        const auto* info = handle ? handle->GetComponent<TerrainInformation>() : nullptr;
        if (info == nullptr) {
            ADD_FAILURE() << "a template without a TerrainInformation";
            continue;
        }
        codes_.push_back(info->codeTerrain);
        templates_.emplace(info->codeTerrain, handle.get());
    }
}

engine::GameObject* TrackBench::Template(const std::string& code) const {
    const auto found = templates_.find(code);
    return found == templates_.end() ? nullptr : found->second;
}

const TerrainInformation& TrackBench::Info(const std::string& code) const {
    return *Template(code)->GetComponent<TerrainInformation>();
}

float TrackBench::Length(const std::string& code) const {
    return Info(code).lengthTerrain;
}

engine::GameObject& TrackBench::Lay(const std::string& code, int copy, float z) {
    engine::GameObject*& piece = copies_[{code, copy}];
    if (piece == nullptr) piece = &world_.world().Instantiate(*Template(code));
    piece->SetActive(true);
    piece->transform().setPosition({0.0f, 0.0f, z});
    Arrange(*piece, std::vector<bool>(Chances(*piece).size(), true));
    return *piece;
}

std::vector<BarrierController*> TrackBench::Chances(engine::GameObject& piece) {
    std::vector<BarrierController*> chances;
    for (engine::GameObject* display : Displays(*piece.GetComponent<TerrainInformation>()))
        if (auto* barrier = display->GetComponent<BarrierController>();
            barrier != nullptr && barrier->percentShow < 100)
            chances.push_back(barrier);
    return chances;
}

void TrackBench::Arrange(engine::GameObject& piece, const std::vector<bool>& shown, bool guide) {
    const TerrainInformation& info = *piece.GetComponent<TerrainInformation>();
    for (engine::GameObject* instead : Insteads(info))
        instead->SetActive(false);
    std::size_t chance = 0;
    for (engine::GameObject* display : Displays(info)) {
        display->SetActive(true);
        auto* barrier = display->GetComponent<BarrierController>();
        if (barrier == nullptr) continue;
        if (guide) {
            display->SetActive(false);
            continue;
        }
        if (barrier->percentShow >= 100) continue;
        if (chance < shown.size() && !shown[chance]) {
            display->SetActive(false);
            if (barrier->objectOther) barrier->objectOther->SetActive(true);
        }
        ++chance;
    }
}

std::vector<std::vector<bool>> TrackBench::States(engine::GameObject& piece) {
    const std::size_t n = Chances(piece).size();
    std::vector<std::vector<bool>> states;
    for (std::size_t bits = 0; bits < (std::size_t{1} << n); ++bits) {
        std::vector<bool> shown(n);
        for (std::size_t k = 0; k < n; ++k)
            shown[k] = (bits >> k & 1u) == 0;
        states.push_back(std::move(shown));
    }
    return states;
}

OncomingReach TrackBench::reach() const {
    return {TrackTuning::numEditSpeed, engine::GameClock::kFixedDeltaTime};
}

std::vector<Solid> SolidsOf(const std::vector<engine::GameObject*>& pieces, const OncomingReach& reach) {
    std::vector<Solid> solids;
    for (const engine::GameObject* piece : pieces)
        CollectSolids(*piece, reach, solids);
    return solids;
}
