#pragma once

#include "platform/object/Behaviour.h"

// Shows the track's pool (Modules::poolTerrains) while its object is shown and hides it with the
// object, so the track disappears behind the other pages.
class CheckActiveMain final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(CheckActiveMain)

    void OnEnable() override;
    void OnDisable() override;
};
