#pragma once

#include "platform/object/Behaviour.h"

// A steady spin about the object's own z axis, in the physics step.
class RotateQuads final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RotateQuads)

    float speedRotate = 100.0f; // degrees per second

    void FixedUpdate() override;
};
