#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

namespace engine {
class GameObject;
}

// On a hoverboard: the sparks thrown up on either side when the board rides along a wall.
class PlaySparksSkis final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PlaySparksSkis)

    engine::Handle<engine::GameObject> parLeft;  // effect on the left edge
    engine::Handle<engine::GameObject> parRight; // effect on the right edge

    // Stops and restarts the left (true) or right effect, with the effects under it.
    void PlayParticle(bool leftSide);
};
