#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"

// The one way a dialog or panel opens and closes: its animator's "TriOpen" and "TriClose" triggers.
namespace dialog {

inline constexpr std::string_view kTriggerOpen = "TriOpen";
inline constexpr std::string_view kTriggerClose = "TriClose";

inline void Fire(engine::GameObject* dialogObject, std::string_view trigger) {
    if (dialogObject == nullptr) return;
    if (auto* animator = dialogObject->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// Showing the object restarts its animator, so the object is shown before the trigger is set.
inline void Open(engine::GameObject* dialogObject) {
    if (dialogObject == nullptr) return;
    dialogObject->SetActive(true);
    Fire(dialogObject, kTriggerOpen);
}

inline void Close(engine::GameObject* dialogObject) { Fire(dialogObject, kTriggerClose); }

} // namespace dialog
