/*
 * Builds the countdown number's template: a centred label, an animator and an UpdateCountTime on
 * one object. The animator drives both halves of the effect: its looping clip scales the label,
 * and the state's end message names the UpdateCountTime method that is to run after each cycle.
 * The clip's length is therefore also the pace of the count.
 */
#include "scenes/effects/CountEffect.h"

#include "core/behaviours/UpdateCountTime.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/time/TimeMode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace tolvane {

namespace {

constexpr std::string_view kCountState = "CountNumber";
constexpr int kNumberFontSize = 110;
constexpr glm::vec2 kNumberBox{200.0f, 150.0f};
constexpr glm::vec4 kNumberColor{1.0f, 0.86f, 0.2f, 1.0f}; // warm yellow, readable over the frozen run

// The pop: each number appears oversized, shrinks past its size and settles, then holds.
constexpr float kPopStartScale = 1.8f;
constexpr float kPopUndershootScale = 0.9f;
constexpr float kPopUndershootTime = 0.2f;
constexpr float kPopSettleTime = 0.3f;

std::shared_ptr<const engine::AnimatorController> CountController() {
    auto clip = std::make_shared<engine::AnimationClip>(std::string(kCountState), kCountStepSeconds,
                                                        engine::WrapMode::Loop);
    // The scale runs 1.8 at 0 s, 0.9 at 0.2 s, 1.0 at 0.3 s and 1.0 again at 1 s. The last key
    // holds the settled size to the end of the cycle; kCountStepSeconds must stay above
    // kPopSettleTime to keep the keys in order.
    clip->AddTrack({})
        .Scale(0.0f, glm::vec3(kPopStartScale))
        .Scale(kPopUndershootTime, glm::vec3(kPopUndershootScale))
        .Scale(kPopSettleTime, glm::vec3(1.0f))
        .Scale(kCountStepSeconds, glm::vec3(1.0f));

    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState& state = controller->AddState(std::string(kCountState), std::move(clip), true);
    state.endMessage = std::string(UpdateCountTime::kUpdateValueCountMethod);
    return controller;
}

} // namespace

engine::GameObject& BuildCountEffect(engine::World& world, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& effect = world.CreateObject("EffectTimeShow", parent);
    // The object is switched off before its components are added, so the label and the animator
    // join an inactive object.
    effect.SetActive(false);

    effect.AddComponent<engine::RectTransform>().setSize(kNumberBox);
    auto& label = effect.AddComponent<engine::Label>();
    label.fontSize = kNumberFontSize;
    label.color = kNumberColor;
    label.alignment = engine::TextAlignment::MiddleCenter;
    label.raycastTarget = false;

    auto& animator = effect.AddComponent<engine::Animator>();
    animator.setController(CountController());
    animator.updateMode = engine::TimeMode::Unscaled;

    effect.AddComponent<UpdateCountTime>();
    return effect;
}

} // namespace tolvane
