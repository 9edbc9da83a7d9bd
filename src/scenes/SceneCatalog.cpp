#include "scenes/SceneCatalog.h"

#include "platform/object/World.h"
#include "scenes/loading/LoadingScene.h"

namespace tolvane {

void RegisterScenes(engine::World& world) { world.RegisterScene(kFirstSceneName, BuildLoadingScene); }

} // namespace tolvane
