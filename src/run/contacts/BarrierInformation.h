#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"
#include "run/contacts/BarrierTypes.h"

// Carried by every obstacle collider: how the hero reacts when it touches this obstacle.
class BarrierInformation final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(BarrierInformation)

    bool supportSkis = false; // a side wall the hero can ride on a hoverboard
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back; // the crash a head-on hit causes
    bool isWallLeft = false;  // a head-on or underfoot contact counts as a left side contact
    bool isWallRight = false; // … as a right side contact
    bool neverDestroy = false; // never cleared from the hero's way; counts as walkable ground
    // What is removed or reset as a whole; the obstacle's own object when the scene leaves it empty.
    engine::Handle<engine::GameObject> parentBarrier;

    void Awake() override {
        if (!parentBarrier) parentBarrier = gameObjectHandle();
    }
};
