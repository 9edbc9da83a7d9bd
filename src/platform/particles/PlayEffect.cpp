#include "platform/particles/PlayEffect.h"

#include "platform/object/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace engine {

int PlayEffect(GameObject& effect) {
    // An effect kept hidden between plays is shown again: a hidden system could not play.
    if (!effect.activeSelf()) effect.SetActive(true);
    int started = 0;
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>()) {
        system->Play();
        if (system->isPlaying()) ++started;
    }
    return started;
}

void StopEffect(GameObject& effect) {
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>(true))
        system->Stop();
}

} // namespace engine
