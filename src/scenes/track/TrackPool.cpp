#include "scenes/track/TrackPool.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scenes/track/TrackPieces.h"

#include <string>

std::vector<ListCodeTerrain> TrackSequences() {
    using Codes = std::vector<std::string>;
    std::vector<ListCodeTerrain> scenes;
    // 0, the main line: streets and trains, a first gate, the first oncoming trains.
    scenes.emplace_back(Codes{"S00", "S01", "S02", "S03", "B01", "T01", "S04", "B02", "T03", "M01",
                              "B03", "G01", "T05", "B04", "T04", "M03", "S00", "B06", "T02", "B05"});
    // 1, the rail yard: more trains, the rooftop run, oncoming trains down the middle.
    scenes.emplace_back(Codes{"S04", "S00", "S02", "S01", "T02", "T05", "B03", "T06", "M02", "B06",
                              "T01", "S03", "B04", "M03", "T04", "B02", "M01", "S00", "B01", "T03"});
    // 2, under the city: tunnels between the streets.
    scenes.emplace_back(Codes{"S03", "S04", "S02", "S01", "B02", "U01", "S00", "T03", "B06", "U02",
                              "M02", "G01", "B01", "T01", "U01", "B05", "B03", "T05", "S04", "T02"});
    // 3 and 4, the bonus scenes: coins everywhere, a few easy trains to run over.
    scenes.emplace_back(Codes{"C01", "C03", "C02", "C04", "S01", "C01", "T03", "C03", "C02", "S04", "C04",
                              "C01", "T06", "C03", "C02", "C04"});
    scenes.emplace_back(Codes{"C03", "C01", "C04", "C02", "S04", "C03", "T04", "C01", "C02", "C04", "B01",
                              "C03", "C02", "C01", "T03", "C04", "B03"});
    return scenes;
}

void BuildTrackPool(engine::World& world, engine::GameObject& poolObject, CreatePoolTerrains& pool) {
    engine::World::BuildScope scope(world);
    engine::GameObject& holder = world.CreateObject(std::string(kTrackTemplatesName), &poolObject);
    pool.listTypeTerrain.clear();
    for (engine::GameObject* piece : BuildTrackPieces(world, holder))
        pool.listTypeTerrain.emplace_back(piece);
    pool.listSceneTerrain = TrackSequences();
}
