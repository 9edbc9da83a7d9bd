/*
 * Steps a state machine and poses its object's bones. Update feeds a clock delta to Advance, which
 * first tries a transition; if none is taken it moves the state's time, poses, raises end events
 * and tries a transition once more. Every change of state goes through Enter, so the state, its
 * time and its end flags are reset together. End events run outside code that may switch states,
 * hide the object or destroy it, so RaiseEnd tells Advance whether it may carry on.
 */
#include "platform/animation/Animator.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

#include <cmath>
#include <utility>

namespace engine {

// Triggers and play state are left out: a copy has no current state until OnEnable, setController
// or Play enters one.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), updateMode(other.updateMode),
      stateEndReceiver(other.stateEndReceiver), stateEndMethod(other.stateEndMethod),
      controller_(other.controller_) {
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // Letting go of the old controller may free the state current_ points at, so Enter has to
    // replace the pointer before anything reads it.
    controller_ = std::move(controller);
    triggers_.clear();
    Enter(controller_ ? controller_->FindState(controller_->defaultState()) : nullptr);
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

bool Animator::IsInState(std::string_view name) const {
    return current_ != nullptr && current_->name == name;
}

float Animator::normalizedTime() const {
    if (current_ == nullptr) return 0.0f;
    const float length = current_->length();
    // Without a length there is nothing to divide by, so the result jumps from 0 to 1 once the end
    // is reached.
    if (length <= 0.0f) return reachedEnd_ ? 1.0f : 0.0f;
    return stateTime_ / length;
}

bool Animator::Play(std::string_view state) {
    if (!controller_) return false;
    const AnimatorState* found = controller_->FindState(state);
    if (found == nullptr) return false;
    Enter(found);
    return true;
}

void Animator::Enter(const AnimatorState* state) {
    current_ = state;
    stateTime_ = 0.0f;
    reachedEnd_ = false;
    cyclesRaised_ = 0;
    // Posing here shows the new state's first frame without waiting for the next Advance.
    if (attached()) Pose();
}

bool Animator::TryTransition() {
    if (!controller_ || current_ == nullptr) return false;
    for (const AnimatorTransition& transition : controller_->transitions()) {
        if (transition.trigger.empty() && !transition.atEnd) continue; // nothing would ever start it
        if (transition.from.empty() ? transition.to == current_->name : transition.from != current_->name)
            continue;
        if (transition.atEnd && !reachedEnd_) continue;
        // The end iterator stands for "no trigger needed". The trigger is erased only after the
        // target state is found, so a transition to an unknown name does not use it up.
        auto trigger = triggers_.end();
        if (!transition.trigger.empty()) {
            trigger = triggers_.find(transition.trigger);
            if (trigger == triggers_.end()) continue;
        }
        const AnimatorState* target = controller_->FindState(transition.to);
        if (target == nullptr) continue;
        if (trigger != triggers_.end()) triggers_.erase(trigger);
        Enter(target);
        return true;
    }
    return false;
}

bool Animator::RaiseEnd() {
    const AnimatorState* state = current_;
    // The name is copied and the object held by handle because the message may replace the
    // controller or destroy the object. After each callback the handle is tested first, before
    // this animator's own members are read.
    const std::string name = state->name;
    Handle<GameObject> object = gameObjectHandle();
    if (!state->endMessage.empty()) object->SendMessage(state->endMessage);
    if (!object || !isActiveAndEnabled() || current_ != state) return false;
    NotifyStateEnd(name);
    if (!object || !isActiveAndEnabled() || current_ != state) return false;
    if (state->deactivateAtEnd) {
        object->SetActive(false);
        return false;
    }
    return true;
}

void Animator::NotifyStateEnd(const std::string& state) {
    Behaviour* receiver = stateEndReceiver.get();
    if (receiver == nullptr || stateEndMethod.empty() || receiver->destroyRequested()) return;
    // A receiver without the method is a wiring mistake; the world logs it once per type and name.
    const MethodTable::Method* method = world().FindMethod(*receiver, stateEndMethod);
    if (method != nullptr) (*method)(*receiver, MethodArg(state));
}

void Animator::Advance(float seconds) {
    if (current_ == nullptr) return;
    // A transition taken here uses up the whole call: these seconds are not added to the new
    // state.
    if (TryTransition()) return;
    // Both speeds multiply: 0.5 s at animator speed 2 and state speed 1.5 moves the state 1.5 s.
    stateTime_ += seconds * speed * current_->speed;
    const float length = current_->length();
    if (current_->loop) {
        Pose();
        // A looping state ends once per cycle; a zero-length loop never does.
        const int cycles = length > 0.0f ? static_cast<int>(std::floor(stateTime_ / length)) : 0;
        // One long step can cross several cycles. With length 0.5 and time 1.2, cycles is 2, so
        // the end is raised twice and 0.2 s remains. A false result drops the remaining ends, as
        // the time may now belong to another state.
        while (cyclesRaised_ < cycles) {
            ++cyclesRaised_;
            reachedEnd_ = true;
            if (!RaiseEnd()) return;
        }
        if (cycles > 0) {
            // Keep the time within the cycle, so hours in a menu lose no precision.
            stateTime_ -= static_cast<float>(cycles) * length;
            cyclesRaised_ = 0;
        }
    } else {
        // The time rests at the length, which holds the last pose, and reachedEnd_ keeps the end
        // from being raised again on later calls.
        if (stateTime_ >= length) stateTime_ = length;
        Pose();
        if (!reachedEnd_ && stateTime_ >= length) {
            reachedEnd_ = true;
            if (!RaiseEnd()) return;
        }
    }
    // A transition waiting for the end takes place in the frame the end is reached.
    TryTransition();
}

void Animator::Pose() {
    if (current_ == nullptr || !current_->clip) return;
    const AnimationClip& clip = *current_->clip;
    // A looping state's time may still lie past the length here, because Advance takes off whole
    // cycles only after posing and raising the ends.
    const float time = AnimationClip::WrapTime(stateTime_, clip.length(),
                                               current_->loop ? WrapMode::Loop : WrapMode::ClampForever);
    bones_.Begin();
    bones_.Add(gameObject(), clip, time, 1.0f);
    bones_.Apply();
}

void Animator::OnEnable() {
    // Shown again: start over from the default state.
    triggers_.clear();
    Enter(controller_ ? controller_->FindState(controller_->defaultState()) : nullptr);
}

void Animator::Update() {
    const GameClock& clock = world().clock();
    Advance(updateMode == TimeMode::Unscaled ? clock.unscaledDeltaTime() : clock.deltaTime());
}

} // namespace engine
