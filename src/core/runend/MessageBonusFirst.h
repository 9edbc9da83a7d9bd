#pragma once

#include "platform/object/Behaviour.h"

// The dialog of the one-time bonus of the first run that ends on a device; closing it ends the run.
class MessageBonusFirst final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageBonusFirst)

    void ButtonCloseBox();

    void DeclareMethods(engine::MethodTable& table) override;
};
