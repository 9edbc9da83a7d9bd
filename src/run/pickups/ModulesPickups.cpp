/*
 * Shows a floating "+N" label by copying a hidden template panel, placing the copy under the given
 * parent and setting a timed removal.
 */
#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"

namespace {
constexpr const char* kPointTextChild = "TextXPoint";
} // namespace

void Modules::ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, engine::GameObject* parent,
                                      float timeDestroy) {
    const engine::GameObject* panel = panelEffectAddPoint.get();
    if (panel == nullptr) return;
    engine::World& world = panel->world();
    engine::GameObject& copy = world.Instantiate(*panel, parent);
    // The location is the copy's place inside its parent, upright.
    copy.transform().setLocalPosition(location);
    copy.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetActive(true); // the template waits hidden
    // A panel without this child, or a child without a Label, still appears, with its text
    // unchanged. A pointAdd of 50 reads "+50".
    if (engine::GameObject* text = copy.FindChild(kPointTextChild))
        if (auto* label = text->GetComponent<engine::Label>()) label->text = fmt::format("+{}", pointAdd);
    // Each call has its own copy, so labels may overlap in time without touching the template.
    world.Destroy(copy, timeDestroy);
}
