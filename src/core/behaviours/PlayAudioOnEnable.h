#pragma once

#include "platform/object/Behaviour.h"

// On a bonus text: each time it is shown, the bonus-text sound plays.
class PlayAudioOnEnable final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PlayAudioOnEnable)

    void OnEnable() override;
};
