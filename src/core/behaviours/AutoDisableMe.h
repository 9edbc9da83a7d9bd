#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

namespace engine {
class Picture;
}

// A waiting indicator over a picture that arrives later (an avatar being downloaded): at every physics
// step, once imageCheck shows a picture (its sprite has an image), the indicator hides itself.
class AutoDisableMe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(AutoDisableMe)

    engine::Handle<engine::Picture> imageCheck;

    void FixedUpdate() override;
};
