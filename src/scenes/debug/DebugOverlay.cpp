/*
 * Builds the debug log's two objects in code: a backdrop panel pinned to the canvas's top left
 * corner and, inside it, a text label that stretches with the panel. The DebugController goes on
 * the panel object and is given the label in its setup callback, so the caller gets back a
 * controller that is already wired. DebugOverlayWanted is a separate question for the caller; the
 * builder does not ask it.
 */
#include "scenes/debug/DebugOverlay.h"

#include "core/behaviours/DebugController.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace tolvane {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kMargin{6.0f, -6.0f}; // from the canvas's top left corner
constexpr glm::vec2 kPanelSize{260.0f, 410.0f};
constexpr glm::vec2 kPadding{6.0f, 4.0f};
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kTextColor{0.85f, 1.0f, 0.85f, 1.0f};
constexpr int kFontSize = 11; // 30 lines fit the panel

} // namespace

bool DebugOverlayWanted() {
    const engine::AppConfig* config = engine::Engine::services().config;
    return config != nullptr && config->GetFlag(engine::AppConfig::kDebugOverlay);
}

DebugController& BuildDebugOverlay(engine::World& world, engine::GameObject& canvas) {
    engine::World::BuildScope scope(world);
    engine::GameObject& overlay = world.CreateObject("DebugOverlay", &canvas);
    auto& panel = overlay.AddComponent<engine::RectTransform>();
    panel.setAnchors(kTopLeft, kTopLeft);
    panel.setPivot(kTopLeft);
    panel.setSize(kPanelSize);
    panel.setAnchoredPosition(kMargin);
    auto& backdrop = overlay.AddComponent<engine::Picture>();
    backdrop.color = kBackdrop;
    backdrop.raycastTarget = false; // the log never takes a touch meant for the game

    engine::GameObject& text = world.CreateObject("TextDebug", &overlay);
    auto& area = text.AddComponent<engine::RectTransform>();
    area.setAnchors(glm::vec2(0.0f), glm::vec2(1.0f)); // the panel less its padding
    area.setPivot(kTopLeft);
    // The anchors span the whole panel, so this size is a difference from it: 260 - 12 = 248 wide
    // and 410 - 8 = 402 high. With 30 lines that leaves 13.4 units a line, so a larger font or
    // padding needs a taller kPanelSize.
    area.setSizeDelta(-2.0f * kPadding);
    area.setAnchoredPosition({kPadding.x, -kPadding.y});
    auto& label = text.AddComponent<engine::Label>();
    label.fontSize = kFontSize;
    label.color = kTextColor;
    label.alignment = engine::TextAlignment::UpperLeft;
    label.wrap = true;
    label.raycastTarget = false;

    return overlay.AddComponent<DebugController>(
        [&](DebugController& controller) { controller.textDebug = &label; });
}

} // namespace tolvane
