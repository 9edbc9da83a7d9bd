#pragma once

#include "platform/object/Behaviour.h"

#include <memory>
#include <string_view>

namespace engine {
class Material;
}

// Turns the sky: every frame its material's "_Rotation" is the game time in seconds times `speed`, so
// the sky stands at the same angle for the same moment of play. At the lowest effects level (2) the sky
// keeps its last angle.
class RotateSkyBox final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RotateSkyBox)

    static constexpr std::string_view kRotationName = "_Rotation";
    static constexpr int kStillSkyEffectLevel = 2;

    std::shared_ptr<engine::Material> myMatSky;
    float speed = 1.0f; // degrees per second

    void Update() override;
};
