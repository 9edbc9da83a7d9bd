#include "HeadlessGame.h"

#include "core/Modules.h"
#include "platform/device/DesktopDevice.h"
#include "scenes/SceneCatalog.h"
#include "scenes/main/MainGameScene.h"

HeadlessGame::HeadlessGame(std::uint64_t seed) : world_(seed) {
    engine::DesktopDeviceOptions options;
    options.dataDir = folder_.path();
    options.language = "en_US";
    device_ = std::make_unique<engine::DesktopDevice>(std::move(options));
    engine::EngineServices services = engine::Engine::services();
    services.device = device_.get();
    services.input = &input_;
    scope_ = std::make_unique<engine::Engine::Scope>(services);
    tolvane::RegisterScenes(world());
    world().LoadSceneNow(tolvane::kFirstSceneName);
}

HeadlessGame::~HeadlessGame() {
    // The hub keeps handles only; they read empty once the world is gone.
    Modules::RestoreInitialValues();
}

void HeadlessGame::Frame() {
    input_.BeginFrame();
    world_.Frames(1);
}

bool HeadlessGame::PlayUntilRunning(long maxFrames) {
    for (long frame = 0; frame < maxFrames; ++frame) {
        if (world().sceneName() == kMainSceneName && Modules::statusGame == StatusGame::play) return true;
        Frame();
    }
    return false;
}
