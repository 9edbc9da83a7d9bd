#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <glm/vec2.hpp>

namespace engine {
class CurvedWorld;
}

// Walks the world bend at random while a run is under way. It sits on the object that carries the
// engine::CurvedWorld: each of the four values (x bend, y bend, x bias, y bias) moves at a steady pace
// until it meets one of its bounds, then picks a new pace from its step range, scaled by the track speed.
// With the curved-world setting off the object is switched off on its first frame, and the world is
// drawn straight; the settings dialog switches the same object back on and the walk resumes from where
// the values stand.
class CurvedController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(CurvedController)

    // --- scene values: the bounds of each value (all 0: no bend) ----------------------------------------
    float maxXBend = 0.0f;
    float minXBend = 0.0f;
    float maxYBend = 0.0f;
    float minYBend = 0.0f;
    float maxXBias = 0.0f;
    float minXBias = 0.0f;
    float maxYBias = 0.0f;
    float minYBias = 0.0f;
    // Per physics step, (minimum, maximum), before the track speed scales it.
    glm::vec2 speedXBend{-0.01f, 0.01f};
    glm::vec2 speedYBend{-0.01f, 0.01f};
    glm::vec2 speedXBias{-0.01f, 0.01f};
    glm::vec2 speedYBias{-0.01f, 0.01f};

    void Start() override;
    void FixedUpdate() override;

    engine::CurvedWorld* curved() const { return myCurved.get(); }

private:
    // One channel's walk: its value in the kit, bounds, step range, and running state.
    void Walk(float& value, float minimum, float maximum, const glm::vec2& speed, bool& running, float& step);

    engine::Handle<engine::CurvedWorld> myCurved;
    bool mesRunXBend = false;
    bool mesRunYBend = false;
    bool mesRunXBias = false;
    bool mesRunYBias = false;
    float valueXBend = 0.0f;
    float valueYBend = 0.0f;
    float valueXBias = 0.0f;
    float valueYBias = 0.0f;
};
