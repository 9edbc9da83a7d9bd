#include "HeadlessGame.h"

#include "core/Modules.h"
#include "platform/device/DesktopDevice.h"
#include "scenes/SceneCatalog.h"
#include "scenes/main/MainGameScene.h"
#include "scenes/main/MenuLayout.h"
#include "scenes/ui/UiElements.h"

HeadlessGame::HeadlessGame(std::uint64_t seed, bool playGuide) : world_(seed) {
    engine::DesktopDeviceOptions options;
    options.dataDir = folder_.path();
    options.language = "en_US";
    device_ = std::make_unique<engine::DesktopDevice>(std::move(options));
    engine::EngineServices services = engine::Engine::services();
    services.device = device_.get();
    services.input = &input_;
    scope_ = std::make_unique<engine::Engine::Scope>(services);
    if (!playGuide) {
        // As a returning player: the first-run guide was played on an earlier launch. The load binds the
        // saved values' check copies to this device, so the mark is saved as that launch would have.
        Modules::LoadDataSave();
        Modules::gameGuide = "NO";
        Modules::SaveGameGuide();
        Modules::RestoreInitialValues();
    }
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

bool HeadlessGame::TapAt(const engine::GameObject& element) {
    glm::vec2 point{0.0f};
    if (!tolvane::elements::ScreenCentre(element, point)) return false;
    input_.BeginFrame();
    input_.PointerDown(kTapFinger, point);
    world_.Frames(1);
    input_.BeginFrame();
    input_.PointerUp(kTapFinger, point);
    world_.Frames(1);
    return true;
}

bool HeadlessGame::PlayUntilRunning(long maxFrames) {
    for (long frame = 0; frame < maxFrames; ++frame) {
        if (world().sceneName() == kMainSceneName && Modules::statusGame == StatusGame::play) return true;
        // A run starts as a player starts it: a tap on the menu's tap-to-play control.
        const engine::GameObject* play = tolvane::FindTapToPlay(world());
        if (Modules::statusGame == StatusGame::menu && play != nullptr && play->activeInHierarchy()) {
            TapAt(*play);
            frame += 2;
            continue;
        }
        Frame();
    }
    return false;
}
