/*
 * Sets the sky's angle from the clock instead of adding to it, so uneven frames cause no drift.
 */
#include "track/look/RotateSkyBox.h"

#include "core/Modules.h"
#include "platform/object/World.h"
#include "platform/render/Material.h"

void RotateSkyBox::Update() {
    if (!myMatSky || Modules::reducedEffect >= kStillSkyEffectLevel) return;
    myMatSky->SetFloat(kRotationName, world().clock().time() * speed);
}
