/*
 * Turns the runner's height into a ratio, 0 at the ground and 1 at maxHeight, that drives both the
 * fog distances in the world's render settings and the backdrop's alpha. Each step computes the
 * values afresh from the fixed origins, so nothing accumulates. Switch turns the effect on and off
 * from outside, and ResetValue restores the normal look.
 */
#include "track/look/ChangeHeightFog.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"

#include <algorithm>

void ChangeHeightFog::FixedUpdate() {
    engine::GameObject* runner = Modules::mainCharacter.get();
    if (runner == nullptr || Modules::statusGame != StatusGame::flyScene) return;
    const float height = runner->transform().position().y;
    // Below the ground the fog stays as it is at the ground; with no height to reach it is closest at once.
    float r = maxHeight > 0.0f ? height / maxHeight : (height > 0.0f ? 1.0f : 0.0f);
    r = std::max(r, 0.0f);

    if (engine::RenderWorld* render = engine::RenderWorld::Find(world())) {
        engine::RenderSettings& settings = render->settings();
        // With the default values, height 25 gives r = 0.5, a start of 35 and an end of 65. From
        // about height 38.5 the end is held at 30, while the start reaches 0 only at 50.
        const float start = fogOrigin.x - r * fogOrigin.x;
        const float end = fogOrigin.y - r * fogOrigin.y;
        settings.fogStart = start <= fogMinValue.x ? fogMinValue.x : start;
        settings.fogEnd = end <= fogMinValue.y ? fogMinValue.y : end;
    }
    if (matBGFakeCity) {
        matBGFakeCity->color = glm::vec4(glm::vec3(colorOrigin), std::max(1.0f - r, 0.0f));
        matBGFakeCity->transparent = matBGFakeCity->color.a < 1.0f; // a fading backdrop is blended
    }
}

void ChangeHeightFog::ResetValue() {
    if (engine::RenderWorld* render = engine::RenderWorld::Find(world())) {
        render->settings().fogStart = fogOrigin.x;
        render->settings().fogEnd = fogOrigin.y;
    }
    if (matBGFakeCity) {
        matBGFakeCity->color = colorOrigin;
        matBGFakeCity->transparent = colorOrigin.a < 1.0f;
    }
}

void ChangeHeightFog::Switch(engine::World& world, bool on) {
    auto* fog = world.FindObjectOfType<ChangeHeightFog>(true);
    if (fog == nullptr) {
        world.ReportMissedCall("the main camera", on ? "enable ChangeHeightFog" : "ResetValue",
                               "it carries no height fog");
        return;
    }
    // FixedUpdate leaves the last ride values in place when it stops, so they are put back here.
    if (!on) fog->ResetValue();
    fog->setEnabled(on);
}
