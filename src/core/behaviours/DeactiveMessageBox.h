#pragma once

#include "platform/object/Behaviour.h"

#include <string_view>

// On a dialog whose opening and closing animations call it: DeactiveBox hides the dialog at the end of
// its closing, PlayAudioShow plays the dialog sound as it opens.
class DeactiveMessageBox final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(DeactiveMessageBox)
    // Methods other code calls by name.
    static constexpr std::string_view kDeactiveBoxMethod = "DeactiveBox";
    static constexpr std::string_view kPlayAudioShowMethod = "PlayAudioShow";

    void DeactiveBox();
    void PlayAudioShow();

    void DeclareMethods(engine::MethodTable& table) override;
};
