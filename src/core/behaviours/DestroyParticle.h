#pragma once

#include "platform/object/Behaviour.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
struct AudioClip;
}

// A one-shot effect: before its first frame it plays its sound (one of listSound at random when that
// list is not empty) and, unless timeMore is negative, removes its object timeMore seconds after its
// particle system (if it has one) has run its course.
class DestroyParticle final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(DestroyParticle)
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // A clip of this name is a collected coin's: it climbs in pitch with a streak of coins.
    static constexpr std::string_view kCoinClipName = "EatCoin";

    Clip sound;
    std::vector<Clip> listSound;
    float timeMore = 0.0f; // seconds the object outlives its particles; negative keeps it

    void Start() override;
};
