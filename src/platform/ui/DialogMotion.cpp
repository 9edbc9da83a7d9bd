#include "platform/ui/DialogMotion.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/object/GameObject.h"

namespace engine {

namespace {

// The opening grows a little past full size, at this share of its time, before it settles.
constexpr float kOvershootScale = 1.05f;
constexpr float kOvershootAt = 0.7f;

std::shared_ptr<const AnimationClip> ScaleClip(std::string name, float seconds,
                                               std::initializer_list<Keyframe<float>> keys) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds);
    BoneTrack& root = clip->AddTrack("");
    for (const Keyframe<float>& key : keys) root.Scale(key.time, glm::vec3(key.value));
    return clip;
}

} // namespace

std::shared_ptr<const AnimatorController> MakeDialogController(const DialogMotionStyle& style) {
    auto controller = std::make_shared<AnimatorController>();
    // Hidden has no clip: the dialog keeps whatever scale it has until it opens.
    controller->AddTimedState(std::string(kDialogStateHidden), 0.0f);

    const float open = style.openSeconds;
    AnimatorState& opening = controller->AddState(
        std::string(kDialogStateOpening),
        ScaleClip("DialogOpen", open,
                  {{0.0f, style.startScale}, {open * kOvershootAt, kOvershootScale}, {open, 1.0f}}));
    opening.endMessage = std::string(style.openEndMessage);

    controller->AddState(std::string(kDialogStateShown), ScaleClip("DialogShown", 0.0f, {{0.0f, 1.0f}}));

    const float close = style.closeSeconds;
    AnimatorState& closing = controller->AddState(
        std::string(kDialogStateClosing), ScaleClip("DialogClose", close, {{0.0f, 1.0f}, {close, style.startScale}}));
    closing.endMessage = std::string(style.closeEndMessage);
    closing.deactivateAtEnd = true;

    controller->setDefaultState(std::string(kDialogStateHidden));
    // Opening before closing: a dialog opened and closed in the same frame ends up closed.
    controller->AddAnyStateTransition(std::string(kDialogStateOpening), std::string(kDialogTriggerOpen));
    controller->AddAnyStateTransition(std::string(kDialogStateClosing), std::string(kDialogTriggerClose));
    controller->AddTransition(std::string(kDialogStateOpening), std::string(kDialogStateShown), {}, true);
    return controller;
}

Animator& AddDialogMotion(GameObject& dialog, const DialogMotionStyle& style) {
    return dialog.AddComponent<Animator>([&](Animator& animator) {
        animator.updateMode = TimeMode::Unscaled;
        animator.setController(MakeDialogController(style));
    });
}

} // namespace engine
