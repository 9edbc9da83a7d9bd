/*
 * Shows the spare board only while the bone has no child and totalSkis is above zero.
 */
#include "run/powerups/CheckUseSkis.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"

void CheckUseSkis::FixedUpdate() {
    engine::GameObject* spare = meshShowSkis.get();
    if (spare == nullptr) return;
    const engine::GameObject* bone = boneControllSkis.get();
    // A missing bone counts as no board worn.
    const bool boardWorn = bone != nullptr && bone->childCount() > 0;
    const bool show = !boardWorn && Modules::totalSkis > 0;
    if (spare->activeSelf() != show) spare->SetActive(show);
}
