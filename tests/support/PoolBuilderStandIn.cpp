// A stand-in for the track-piece pool builder, linked into the tests only while the game has no pool
// builder of its own (tests/core/CMakeLists.txt drops it as soon as
// src/track/streaming/CreatePoolTerrains.cpp is there). It keeps the builder's contract as its header
// states it: CallStart counts every slot of every scene sequence, then one piece is built per physics
// step as an inactive child of the pool, and GetPercent is built / total (1 at once when there is
// nothing to build). Its pieces are empty objects: the tests that use it watch the progress only.
#include "platform/object/World.h"
#include "track/streaming/CreatePoolTerrains.h"

void CreatePoolTerrains::CallStart() {
    totalObject = 0;
    for (const ListCodeTerrain& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    runTime = 0;
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    if (!mesStart) return 0.0f;
    if (totalObject <= 0) return 1.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::FixedUpdate() {
    if (!mesStart || runTime >= totalObject) return;
    engine::GameObject& piece = world().CreateObject("Piece", &gameObject());
    piece.SetActive(false);
    listTerrainNow.push_back(piece.handle());
    ++runTime;
}

void CreatePoolTerrains::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &CreatePoolTerrains::CallStart);
}
