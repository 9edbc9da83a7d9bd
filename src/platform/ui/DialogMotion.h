#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AnimatorController;
class Animator;
class GameObject;

// The state machine every dialog runs: hidden → "TriOpen" → opening (it grows from a little smaller
// with a slight overshoot) → shown → "TriClose" → closing (it shrinks) → the object hides itself at the
// end. "TriOpen" and "TriClose" work from any state, so a dialog closed while it opens closes. The
// opening's end and the closing's end call their end messages on the object when named (a dialog's
// "PlayAudioShow" as it opens, say).
struct DialogMotionStyle {
    float openSeconds = 0.22f;
    float closeSeconds = 0.16f;
    float startScale = 0.7f;
    std::string_view openEndMessage;
    std::string_view closeEndMessage;
};

inline constexpr std::string_view kDialogTriggerOpen = "TriOpen";
inline constexpr std::string_view kDialogTriggerClose = "TriClose";
inline constexpr std::string_view kDialogStateHidden = "Hidden";
inline constexpr std::string_view kDialogStateOpening = "Opening";
inline constexpr std::string_view kDialogStateShown = "Shown";
inline constexpr std::string_view kDialogStateClosing = "Closing";

std::shared_ptr<const AnimatorController> MakeDialogController(const DialogMotionStyle& style = {});

// Adds an animator running the dialog machine on unscaled time (dialogs open while the game stands
// still) to the object, and returns it.
Animator& AddDialogMotion(GameObject& dialog, const DialogMotionStyle& style = {});

} // namespace engine
