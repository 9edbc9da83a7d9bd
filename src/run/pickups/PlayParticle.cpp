/*
 * Starts a burst's sound and particles together, and tells from the first child alone whether the
 * burst is still running.
 */
#include "run/pickups/PlayParticle.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/particles/ParticleSystem.h"

bool PlayParticle::IsPlay() const {
    // An object without children counts as idle; child(0) is read only after this check.
    if (gameObject().childCount() == 0) return false;
    const engine::ParticleSystem* system = gameObject().child(0)->GetComponent<engine::ParticleSystem>();
    return system != nullptr && system->isPlaying();
}

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(audioPlay, isCoins);
    for (engine::GameObject* child : gameObject().children())
        if (auto* system = child->GetComponent<engine::ParticleSystem>()) system->Play();
}
