#pragma once

#include "platform/object/Behaviour.h"

#include <glm/vec3.hpp>

// Turns a hoverboard thumbnail about its own z axis while its row is highlighted, and puts it back to its
// rest orientation when the row goes plain.
class RotateZModels final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RotateZModels)

    float speedRotate = 100.0f;  // degrees per second
    bool startStatus = false;    // turning
    glm::vec3 originAngle{0.0f}; // the rest orientation, Euler degrees

    void StartRotate();
    void StopRotate();

    void FixedUpdate() override;
};
