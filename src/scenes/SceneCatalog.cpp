#include "scenes/SceneCatalog.h"

#include <string>

#include "core/GameLayers.h"
#include "platform/object/World.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/main/MainGameScene.h"

namespace tolvane {

void RegisterScenes(engine::World& world) {
    // The project's layer table comes with its scenes: every scene object's layer is one of these.
    GameLayers::Declare();
    world.RegisterScene(kFirstSceneName, BuildLoadingScene);
    world.RegisterScene(std::string(kMainSceneName), BuildMainGameScene);
}

} // namespace tolvane
