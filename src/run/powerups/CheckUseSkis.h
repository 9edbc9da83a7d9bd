#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

namespace engine {
class GameObject;
}

// On a character: shows the spare board it carries (meshShowSkis) while no board is worn on
// boneControllSkis and the player has at least one board in stock; hides it otherwise.
class CheckUseSkis final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(CheckUseSkis)

    engine::Handle<engine::GameObject> boneControllSkis; // the bone a worn board hangs on
    engine::Handle<engine::GameObject> meshShowSkis;     // the spare board model

    void FixedUpdate() override;
};
