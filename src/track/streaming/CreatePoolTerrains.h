#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

// The code sequence of one scene, in play order.
struct ListCodeTerrain {
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
    std::vector<std::string> listTerrain;
};

// The piece instances of one scene: slot k is the instance built for code k of its sequence.
struct ListUseTerrain {
    explicit ListUseTerrain(std::vector<engine::Handle<engine::GameObject>> pieces)
        : listTerrain(std::move(pieces)) {}
    std::vector<engine::Handle<engine::GameObject>> listTerrain;
};

// The track-piece pool, on the pool object that survives scene loads. It holds one template per piece
// type and the code sequence of every scene; once started it builds one inactive instance per sequence
// slot, one per physics step, as children of its own object. A code that occurs several times in a
// sequence gets one instance per occurrence, and no instance is shared between scenes.
class CreatePoolTerrains final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(CreatePoolTerrains)
    static constexpr std::string_view kCallStartMethod = "CallStart";

    std::vector<engine::Handle<engine::GameObject>> listTypeTerrain; // templates, each with a TerrainInformation
    std::vector<ListCodeTerrain> listSceneTerrain;                   // one sequence per scene
    std::vector<ListUseTerrain> listUseTerrain;                      // built: the instances, slot for slot

    int totalObject = 0; // instances to build
    int runTime = 0;     // instances built so far
    bool mesStart = false;
    int indexI = 0; // scene being built
    int indexJ = 0; // slot being built
    std::vector<engine::Handle<engine::GameObject>> listTerrainNow;

    void CallStart();
    // Built / total, 0 before the start; 1 once complete.
    float GetPercent() const;
    bool complete() const { return mesStart && runTime >= totalObject; }

    void FixedUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    // Hands the instances of every scene whose slots are all built (or that has none) to listUseTerrain,
    // so the scene indices of listUseTerrain stay those of listSceneTerrain.
    void CloseFinishedScenes();
    // The first template with this code; for a code no template has, the first template (logged once).
    engine::GameObject* TemplateFor(const std::string& code);

    std::set<std::string, std::less<>> reportedCodes_; // codes already logged as having no template
};
