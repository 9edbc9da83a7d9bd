#include "scenes/loading/LoadingScene.h"

#include "core/LoadDataGame.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/config/AppConfig.h"
#include "platform/object/World.h"

namespace tolvane {

void BuildLoadingScene(engine::World& world) {
    // The outside services' addresses are settings; the hub builds its script addresses from them.
    if (engine::Engine::services().config != nullptr) {
        const engine::AppConfig& config = engine::Engine::config();
        Modules::SetServerBase(config.Get(engine::AppConfig::kScoreServer), config.Get(engine::AppConfig::kAssetHost));
    }

    // The opponent loader's object: its behaviour joins it with the online race.
    engine::GameObject& resources = world.CreateObject("ListResources");
    world.KeepOnSceneChange(resources);

    engine::GameObject& loader = world.CreateObject("LoadDataGame");
    loader.AddComponent<LoadDataGame>().listResources = resources.handle();
}

} // namespace tolvane
