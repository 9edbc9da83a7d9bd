#pragma once

#include "platform/object/Behaviour.h"

#include <string_view>

// On an effect whose animation ends by calling DisableObjects: the effect hides itself.
class DisableMe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(DisableMe)
    // Methods other code calls by name.
    static constexpr std::string_view kDisableObjectsMethod = "DisableObjects";

    void DisableObjects();

    void DeclareMethods(engine::MethodTable& table) override;
};
