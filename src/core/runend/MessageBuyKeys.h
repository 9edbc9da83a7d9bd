#pragma once

#include "platform/object/Behaviour.h"

// The not-enough-keys dialog, opened when a continue could not be paid. Apply tries again (keys may have
// been bought meanwhile); Cancel ends the run.
class MessageBuyKeys final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MessageBuyKeys)

    // Tells the main page how many keys the continue needs and to show the keys owned.
    void StartShowMessage();
    void ButtonCancel();
    void ButtonApply();

    void DeclareMethods(engine::MethodTable& table) override;
};

// Ends the run the way every declined continue does: the first time on this device with the one-time
// bonus (its dialog then ends the run), afterwards at once.
void EndRunOrFirstBonus();
