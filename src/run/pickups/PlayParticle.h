#pragma once

#include <memory>

#include "platform/object/Behaviour.h"

namespace engine {
struct AudioClip;
}

// On each object of the two pick-up burst pools: a sound and the particle systems of its direct
// children, played together.
class PlayParticle final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PlayParticle)

    std::shared_ptr<const engine::AudioClip> audioPlay;

    // Whether the particle system of the first child is playing.
    bool IsPlay() const;
    // Plays the sound (coin sounds climb in pitch) and starts every child's particle system.
    void Play(bool isCoins);
};
