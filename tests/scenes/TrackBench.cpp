/*
 * Builds the real track pool in a test world and lets tests lay its pieces and put their barriers
 * into chosen arrangements. The constructor indexes the templates by code; Lay instantiates a
 * template on first use and afterwards moves that same instance. Chances, States and Arrange share
 * one numbering of the barriers that may be absent, so a state from States can be handed straight
 * to Arrange. SolidsOf then gathers the solids of the laid pieces.
 */
#include "TrackBench.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/contacts/BarrierController.h"
#include "scenes/track/TrackPool.h"
#include "scenes/track/TrackTuning.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainInformation.h"

#include <gtest/gtest.h>

namespace {

// The piece's display and instead lists, collected by the piece itself the first time they are needed.
TerrainInformation& Collected(engine::GameObject& piece) {
    TerrainInformation& info = *piece.GetComponent<TerrainInformation>();
    if (info.listDisplays.empty() && info.listInsteads.empty()) info.GetStart();
    return info;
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
        // emplace keeps the first template if a code occurs twice, while codes_ lists both.
        templates_.emplace(info->codeTerrain, handle.get());
    }
}

engine::GameObject* TrackBench::Template(const std::string& code) const {
    const auto found = templates_.find(code);
    return found == templates_.end() ? nullptr : found->second;
}

const TerrainInformation& TrackBench::Info(const std::string& code) const {
    // The code must belong to a template: Template returns null for an unknown one, and the result
    // is dereferenced here.
    return *Template(code)->GetComponent<TerrainInformation>();
}

float TrackBench::Length(const std::string& code) const {
    return Info(code).lengthTerrain;
}

engine::GameObject& TrackBench::Lay(const std::string& code, int copy, float z) {
    // A reference to the map slot, null on first use, so the assignment below also stores the new
    // instance. The copy number lets the same piece lie in several places at once.
    engine::GameObject*& piece = copies_[{code, copy}];
    if (piece == nullptr) piece = &world_.world().Instantiate(*Template(code));
    piece->SetActive(true);
    piece->transform().setPosition({0.0f, 0.0f, z});
    Arrange(*piece, std::vector<bool>(Chances(*piece).size(), true));
    return *piece;
}

std::vector<BarrierController*> TrackBench::Chances(engine::GameObject& piece) {
    std::vector<BarrierController*> chances;
    for (const auto& display : Collected(piece).listDisplays)
        if (auto* barrier = display->GetComponent<BarrierController>();
            barrier != nullptr && barrier->percentShow < 100)
            chances.push_back(barrier);
    return chances;
}

void TrackBench::Arrange(engine::GameObject& piece, const std::vector<bool>& shown, bool guide) {
    const TerrainInformation& info = Collected(piece);
    for (const auto& instead : info.listInsteads)
        instead->SetActive(false);
    std::size_t chance = 0;
    for (const auto& display : info.listDisplays) {
        display->SetActive(true);
        auto* barrier = display->GetComponent<BarrierController>();
        if (barrier == nullptr) continue;
        if (guide) {
            display->SetActive(false);
            continue;
        }
        if (barrier->percentShow >= 100) continue;
        // Chances beyond the end of shown stay visible. With {true, false} the second one is
        // hidden and its objectOther, if it has one, takes its place.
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
    // Each bit set leaves one chance out: for two chances, bits 0 shows both and bits 1 gives
    // {false, true}. No chances give a single empty state, and each further chance doubles the
    // count.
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
