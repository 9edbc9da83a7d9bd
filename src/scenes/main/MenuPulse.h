#pragma once

#include "platform/object/Behaviour.h"

// Makes its element breathe: the scale swings gently around 1, on real time, so the tap-to-play
// control draws the eye whatever the game's clock does.
class MenuPulse final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MenuPulse)
    float amount = 0.06f; // the swing, as a fraction of the size
    float period = 1.2f;  // seconds per swing

    void Update() override;
    void OnDisable() override;
};
