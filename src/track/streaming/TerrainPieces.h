#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainInformation.h"

#include <string>
#include <vector>

// The pieces of one scene as the streamer reads them: the scene's code sequence and the pool's
// instances, slot for slot. Every read is checked, so a scene index from old saved progress or a pool
// still being built reads as a scene with nothing in it.
class TerrainPieces {
public:
    // Joins the codes of the replay queue.
    static constexpr char kCodeSeparator = ';';

    TerrainPieces(const CreatePoolTerrains* pool, int scene) {
        if (pool == nullptr || scene < 0) return;
        const auto index = static_cast<std::size_t>(scene);
        if (index >= pool->listSceneTerrain.size() || index >= pool->listUseTerrain.size()) return;
        codes_ = &pool->listSceneTerrain[index].listTerrain;
        slots_ = &pool->listUseTerrain[index].listTerrain;
    }

    // The scene exists and its instances are built.
    bool valid() const { return codes_ != nullptr; }
    // Slots in the scene's sequence.
    int length() const { return codes_ != nullptr ? static_cast<int>(codes_->size()) : 0; }

    engine::GameObject* Instance(int slot) const {
        if (slots_ == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= slots_->size()) return nullptr;
        return (*slots_)[static_cast<std::size_t>(slot)].get();
    }
    TerrainInformation* Information(int slot) const {
        engine::GameObject* instance = Instance(slot);
        return instance != nullptr ? instance->GetComponent<TerrainInformation>() : nullptr;
    }

    // Where a piece stands along the track (pieces are children of the pool object, which stays at the
    // origin); 0 for a piece that is gone.
    static float Z(const engine::Handle<engine::GameObject>& piece) {
        return piece ? piece->transform().localPosition().z : 0.0f;
    }
    static TerrainInformation* InformationOf(const engine::Handle<engine::GameObject>& piece) {
        return piece ? piece->GetComponent<TerrainInformation>() : nullptr;
    }

private:
    const std::vector<std::string>* codes_ = nullptr;
    const std::vector<engine::Handle<engine::GameObject>>* slots_ = nullptr;
};
