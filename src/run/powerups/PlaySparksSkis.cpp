/*
 * Replays the spark effect of one side, stopping it first so that a running one begins again.
 */
#include "run/powerups/PlaySparksSkis.h"

#include "platform/object/GameObject.h"
#include "platform/particles/PlayEffect.h"

void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::GameObject* effect = (leftSide ? parLeft : parRight).get();
    if (effect == nullptr) return;
    engine::StopEffect(*effect);
    engine::PlayEffect(*effect);
}
