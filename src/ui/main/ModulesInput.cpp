/*
 * Passes a changed sensitivity on to the page, which owns the swipe thresholds.
 */
#include "core/Modules.h"
#include "platform/log/Log.h"
#include "ui/main/PageMainGame.h"

namespace {
constexpr std::string_view kPageCamera = "MainCamera";
}

void Modules::UpdateValueSensitivity() {
    // The page lives on the main page's camera object.
    const engine::GameObject* main = containMainGame.get();
    // A missing container, camera child or page component each ends as a null page, so one warning
    // covers all three.
    engine::GameObject* camera = main != nullptr ? FindChildByName(*main, kPageCamera) : nullptr;
    PageMainGame* page = camera != nullptr ? camera->GetComponent<PageMainGame>() : nullptr;
    if (page == nullptr) {
        engine::Log::Warning("no main page on the main camera: the swipe thresholds stay as they are");
        return;
    }
    page->UpdateValueSensitivity();
}
