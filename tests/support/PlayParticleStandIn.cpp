// Linked into the tests only while the library has no burst player of its own (see CMakeLists.txt):
// the burst is its children's particle systems, started together; its sound is left out.
#include "run/pickups/PlayParticle.h"

#include "platform/object/GameObject.h"
#include "platform/particles/ParticleSystem.h"

bool PlayParticle::IsPlay() const {
    if (gameObject().childCount() == 0) return false;
    const auto* system = gameObject().child(0)->GetComponent<engine::ParticleSystem>();
    return system != nullptr && system->isPlaying();
}

void PlayParticle::Play(bool) {
    for (engine::GameObject* child : gameObject().children())
        if (auto* system = child->GetComponent<engine::ParticleSystem>()) system->Play();
}
