#pragma once

#include "platform/object/Behaviour.h"

#include <glm/vec2.hpp>

// Holds an object at a yaw chosen from the screen's shape: -135 degrees on a screen taller than wide,
// -110 on a square or wider one (with the default numChange), so an effect seen by the camera points
// the same way on either.
class RotateParticleSpeed final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RotateParticleSpeed)

    static constexpr float kMinAngle = -135.0f;
    static constexpr float kMaxAngle = -110.0f;

    float numChange = 15.0f;

    void Update() override;

    // The yaw for a screen of that size in pixels.
    static float AngleFor(glm::ivec2 screen, float numChange);
};
