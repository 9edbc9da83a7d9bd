#pragma once

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "TestWorld.h"
#include "track/streaming/CreatePoolTerrains.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainInformation.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// One piece type of a test pool: its code, length and what the streamer reads of it.
struct PieceType {
    std::string code;
    float length = 10.0f;
    bool supportMenu = true;
    std::vector<std::string> ran = {};
    int percentRan = 0;
};

// The default pool: a handful of pieces of different lengths; two normal scenes and one bonus scene.
inline std::vector<PieceType> DefaultTypes() {
    return {{"A", 10.0f}, {"B", 20.0f}, {"C", 5.0f}, {"D", 15.0f}, {"E", 10.0f},
            {"F", 8.0f},  {"G", 12.0f}, {"H", 6.0f}, {"X", 10.0f}, {"Y", 4.0f}};
}
inline std::vector<std::vector<std::string>> DefaultScenes() {
    return {
        {"A", "B", "C", "D", "E", "F"}, {"G", "H", "G", "H", "G", "H"}, {"X", "Y", "X", "Y", "X", "Y", "X"}};
}

// A headless world with a track pool built from piece types and scene sequences (one piece per physics
// step, as the loading screen does) and a streamer on the camera object, scenes 0 and 1 normal and 2 the
// bonus scene, four pieces shown. The hub starts clean with the guide done.
class TrackTest : public ::testing::Test {
protected:
    using Configure = std::function<void(TerrainController&)>;

    explicit TrackTest(std::uint64_t seed = 7) : world(seed) { Modules::gameGuide = "NO"; }

    void Build(const std::vector<PieceType>& types = DefaultTypes(),
               const std::vector<std::vector<std::string>>& scenes = DefaultScenes(),
               const Configure& configure = {}) {
        BuildPool(types, scenes);
        engine::World::BuildScope scope(world.world());
        engine::GameObject& camera = world.world().CreateObject("MainCamera");
        track = &camera.AddComponent<TerrainController>();
        track->listIndexScenesNormal = {0, 1};
        track->listIndexScenesBonus = {2};
        if (configure) configure(*track);
    }

    void BuildPool(const std::vector<PieceType>& types, const std::vector<std::vector<std::string>>& scenes) {
        engine::World& w = world.world();
        engine::GameObject& holder = w.CreateObject("Templates");
        holder.SetActive(false);
        poolObject = &w.CreateObject("PoolTerrains");
        pool = &poolObject->AddComponent<CreatePoolTerrains>();
        for (const PieceType& type : types) {
            engine::GameObject& piece = w.CreateObject(fmt::format("Piece{}", type.code), &holder);
            auto& information = piece.AddComponent<TerrainInformation>();
            information.codeTerrain = type.code;
            information.lengthTerrain = type.length;
            information.supportMenu = type.supportMenu;
            information.listTerrainRan = type.ran;
            information.percentRan = type.percentRan;
            pool->listTypeTerrain.emplace_back(&piece);
        }
        for (const auto& codes : scenes)
            pool->listSceneTerrain.emplace_back(codes);
        Modules::poolTerrains = poolObject;
        pool->CallStart();
        ASSERT_TRUE(world.runner().Until([&] { return pool->complete(); }, 10000));
    }

    // The codes and centres of the pieces on the track, oldest first.
    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (const auto& piece : track->listShowTerrain)
            codes.push_back(Info(piece).codeTerrain);
        return codes;
    }
    std::vector<float> Zs() const {
        std::vector<float> zs;
        for (const auto& piece : track->listShowTerrain)
            zs.push_back(piece->transform().localPosition().z);
        return zs;
    }
    static TerrainInformation& Info(const engine::Handle<engine::GameObject>& piece) {
        return *piece->GetComponent<TerrainInformation>();
    }
    engine::GameObject& Slot(int scene, int slot) const {
        return *pool->listUseTerrain[static_cast<std::size_t>(scene)]
                    .listTerrain[static_cast<std::size_t>(slot)];
    }

    // Runs frames in play at the given run speed (held against the ramp) until n more pieces have been
    // laid; the codes laid, in order.
    std::vector<std::string> PlayPlacements(int n, float speed = 60.0f) {
        Modules::statusGame = StatusGame::play;
        std::vector<std::string> laid;
        engine::GameObject* last = track->listShowTerrain.back().get();
        for (int frame = 0; frame < 10000 && static_cast<int>(laid.size()) < n; ++frame) {
            Modules::speedGame = speed;
            world.Frames(1);
            engine::GameObject* now = track->listShowTerrain.back().get();
            if (now != last) laid.push_back(Info(track->listShowTerrain.back()).codeTerrain);
            last = now;
        }
        return laid;
    }

    // Pieces on the track touch end to end.
    void ExpectTouching() const {
        const auto& pieces = track->listShowTerrain;
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            const float gap = std::abs(pieces[k]->transform().localPosition().z -
                                       pieces[k - 1]->transform().localPosition().z) -
                              0.5f * (Info(pieces[k]).lengthTerrain + Info(pieces[k - 1]).lengthTerrain);
            EXPECT_NEAR(gap, 0.0f, 1e-3f) << "between pieces " << k - 1 << " and " << k;
        }
    }

    TestWorld world;
    engine::GameObject* poolObject = nullptr;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* track = nullptr;
};
