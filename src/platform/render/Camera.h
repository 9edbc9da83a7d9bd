#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"

namespace engine {

class RenderWorld;

// Looks out along its object's forward (+z) axis. Cameras draw in order of `depth`, each seeing the
// objects whose layer is in its culling mask; a perspective camera uses the vertical field of view, an
// orthographic one `orthographicSize` (half the view's height). The first camera clears to the fog's
// colour unless it has a clear colour of its own. A data component, registered like MeshRenderer.
class Camera final : public Component {
public:
    ENGINE_CLONEABLE(Camera)
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    float fieldOfView = 60.0f; // degrees, vertical
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    std::uint32_t cullingMask = 0xffffffffu;
    int depth = 0;
    bool clearColor = false; // clear to `background` instead of the fog colour
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};

private:
    friend class RenderWorld;
    void OnEnable() override;
    void OnDisable() override;
    RenderWorld* render_ = nullptr;
};

} // namespace engine
