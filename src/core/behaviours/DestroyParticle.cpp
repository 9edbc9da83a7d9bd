/*
 * Plays an effect's sound once and schedules the removal of its object.
 */
#include "core/behaviours/DestroyParticle.h"

#include "core/Modules.h"
#include "platform/audio/AudioClip.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/random/Random.h"

void DestroyParticle::Start() {
    if (!listSound.empty()) {
        const int count = static_cast<int>(listSound.size());
        // The drawn clip replaces the one set in sound.
        sound = listSound[static_cast<std::size_t>(engine::Engine::random().Range(0, count))];
    }
    // The flag is true just for the coin clip, matched by name, so renaming that clip changes how
    // it plays.
    if (sound) Modules::PlayAudioClipFree(sound, sound->name == kCoinClipName);

    if (timeMore < 0.0f) return;
    // With timeMore 0.5 and a particle duration of 2, the object goes after 2.5 seconds.
    float lifetime = timeMore;
    if (const auto* particles = gameObject().GetComponent<engine::ParticleSystem>())
        lifetime += particles->duration;
    world().Destroy(gameObject(), lifetime);
}
