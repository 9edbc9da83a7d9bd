#pragma once

#include "platform/object/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace engine {
class Material;
class World;
} // namespace engine

// The fog that closes in while the hero floats up in the balloon: on the main camera, switched on when
// the ride starts and off (after ResetValue) when it lands or the game resets. Each physics step of the
// ride the world's fog comes nearer with the runner's height, down to fogMinValue at maxHeight, and the
// painted city backdrop fades out.
class ChangeHeightFog final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ChangeHeightFog)

    float maxHeight = 50.0f;            // the height at which the fog is closest
    glm::vec2 fogOrigin{70.0f, 130.0f}; // normal fog start (x) and end (y)
    glm::vec2 fogMinValue{0.0f, 30.0f}; // the closest the start and the end may come
    std::shared_ptr<engine::Material> matBGFakeCity;
    glm::vec4 colorOrigin{1.0f, 1.0f, 1.0f, 1.0f};

    void FixedUpdate() override;

    // Normal fog distances and backdrop colour.
    void ResetValue();

    // The balloon ride's switch, as the hero and the game reset use it: on enables the fog of the world's
    // main camera; off puts the normal values back first, then disables it. A world without one logs the
    // miss.
    static void Switch(engine::World& world, bool on);
};
