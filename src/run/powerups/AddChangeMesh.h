#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

namespace engine {
class GameObject;
}

// Copies objectCheck under its own object when the object starts: a model shared by many holders (a
// board's look on every display copy) is put in place once per holder.
class AddChangeMesh final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(AddChangeMesh)

    engine::Handle<engine::GameObject> objectCheck;

    void Start() override;
};
