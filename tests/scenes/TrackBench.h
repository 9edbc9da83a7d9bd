#pragma once

#include "TestWorld.h"
#include "TrackModel.h"

#include <map>
#include <string>
#include <vector>

class BarrierController;
class CreatePoolTerrains;
class TerrainInformation;

// The game's track pool built in a test world, and copies of its pieces laid end to end the way the
// streamer lays them: insteads hidden, displays shown (both as the piece collects them), each obstacle
// either showing or replaced by its alternate.
class TrackBench {
public:
    TrackBench();

    TestWorld& world() { return world_; }
    engine::GameObject& poolObject() { return *poolObject_; }
    CreatePoolTerrains& pool() { return *pool_; }

    // Piece codes in catalogue order, and the template of a code (null when there is none).
    const std::vector<std::string>& codes() const { return codes_; }
    engine::GameObject* Template(const std::string& code) const;
    const TerrainInformation& Info(const std::string& code) const;
    float Length(const std::string& code) const;

    // Copy `copy` (0, 1, …) of a piece, switched on with its centre at z.
    engine::GameObject& Lay(const std::string& code, int copy, float z);

    // The obstacles of a laid piece that show only sometimes, in the order the piece lists them.
    static std::vector<BarrierController*> Chances(engine::GameObject& piece);
    // Puts a laid piece in one of its states: chance k shows when shown[k] (else its alternate shows);
    // during the first-run guide no obstacle shows at all.
    static void Arrange(engine::GameObject& piece, const std::vector<bool>& shown, bool guide = false);
    // Every state a laid piece can be in, one vector of showings per state.
    static std::vector<std::vector<bool>> States(engine::GameObject& piece);

    OncomingReach reach() const;

private:
    TestWorld world_;
    engine::GameObject* poolObject_ = nullptr;
    CreatePoolTerrains* pool_ = nullptr;
    std::vector<std::string> codes_;
    std::map<std::string, engine::GameObject*> templates_;
    std::map<std::pair<std::string, int>, engine::GameObject*> copies_;
};

// Solids of some laid pieces, ready for a TrackModel.
std::vector<Solid> SolidsOf(const std::vector<engine::GameObject*>& pieces, const OncomingReach& reach);
