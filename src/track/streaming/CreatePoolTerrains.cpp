#include "track/streaming/CreatePoolTerrains.h"

#include "platform/log/Log.h"
#include "platform/object/Pool.h"
#include "platform/object/World.h"
#include "track/streaming/TerrainInformation.h"

#include <fmt/format.h>

void CreatePoolTerrains::CallStart() {
    // The pool is built once per launch; a second start would lay a second set of instances beside
    // the first and append scenes the sequences do not have.
    if (mesStart) {
        engine::Log::Info(
            "CreatePoolTerrains: the track pool is already built or being built; start ignored");
        return;
    }
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    listTerrainNow.clear();
    totalObject = 0;
    for (const ListCodeTerrain& scene : listSceneTerrain)
        totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
    CloseFinishedScenes();
}

float CreatePoolTerrains::GetPercent() const {
    if (!mesStart) return 0.0f;
    if (totalObject <= 0) return 1.0f; // nothing to build: complete at once
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::CloseFinishedScenes() {
    const auto scenes = static_cast<int>(listSceneTerrain.size());
    while (indexI < scenes &&
           indexJ >=
               static_cast<int>(listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow = {};
        indexJ = 0;
        ++indexI;
    }
}

engine::GameObject* CreatePoolTerrains::TemplateFor(const std::string& code) {
    engine::GameObject* first = nullptr;
    for (const auto& candidate : listTypeTerrain) {
        const auto* information = candidate ? candidate->GetComponent<TerrainInformation>() : nullptr;
        if (information == nullptr) continue;
        if (information->codeTerrain == code) return candidate.get();
        if (first == nullptr) first = candidate.get();
    }
    // A sequence that names no template would leave its slot empty and the track with a hole. The first
    // template stands in, so every slot holds a piece and the pieces still touch end to end.
    if (reportedCodes_.insert(code).second) {
        if (first != nullptr)
            engine::Log::Error(fmt::format("CreatePoolTerrains: no template has the code \"{}\"; the first "
                                           "template stands in for it",
                                           code));
        else
            engine::Log::Error(fmt::format("CreatePoolTerrains: no template has the code \"{}\" and there is "
                                           "no template to stand in; its slot stays empty",
                                           code));
    }
    return first;
}

void CreatePoolTerrains::FixedUpdate() {
    if (!mesStart || runTime >= totalObject) return;

    const std::string& code =
        listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain[static_cast<std::size_t>(indexJ)];
    engine::Handle<engine::GameObject> instance;
    if (engine::GameObject* original = TemplateFor(code)) {
        engine::GameObject& copy = world().Instantiate(*original, &gameObject());
        if (auto* information = copy.GetComponent<TerrainInformation>()) information->GetStart();
        engine::Despawn(copy);
        instance = copy.handle();
    }
    listTerrainNow.push_back(instance);

    ++runTime;
    ++indexJ;
    CloseFinishedScenes();
}

void CreatePoolTerrains::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &CreatePoolTerrains::CallStart);
}
