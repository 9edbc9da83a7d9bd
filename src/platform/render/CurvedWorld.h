#pragma once

#include "platform/object/Component.h"

namespace engine {

class RenderWorld;

// The world bend every drawn vertex goes through: with it enabled on an active object the world curves
// away from the camera, down or up by yBend and sideways by xBend (per unit of distance squared), the
// bend starting after xBias and yBias units; disabled or gone, the world is drawn straight. The values are
// the game's to move. One per world; a data component registered like MeshRenderer. The window's renderer
// bends in the camera's view: a positive yBend curves the world down, a positive xBend to the right, by
// bend × (distance ahead − bias)² units once the distance ahead passes the bias.
class CurvedWorld final : public Component {
public:
    ENGINE_CLONEABLE(CurvedWorld)
    CurvedWorld() = default;
    CurvedWorld(const CurvedWorld& other);
    ~CurvedWorld() override;

    float xBend = 0.0f;
    float yBend = 0.0f;
    float xBias = 0.0f;
    float yBias = 0.0f;

private:
    friend class RenderWorld;
    void OnEnable() override;
    void OnDisable() override;
    RenderWorld* render_ = nullptr;
};

} // namespace engine
