/*
 * Stores a state machine's states and transitions and finds states by name with a linear search.
 * Names are not checked when added, so a transition may name a state that is added later.
 */
#include "platform/animation/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            bool loop) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.loop = loop;
    // A deque keeps references to its elements valid when it grows at the end, which the returned
    // reference relies on.
    states_.push_back(std::move(state));
    return states_.back();
}

AnimatorState& AnimatorController::AddTimedState(std::string name, float duration, bool loop) {
    AnimatorState& state = AddState(std::move(name), nullptr, loop);
    state.duration = duration;
    return state;
}

void AnimatorController::AddTransition(std::string from, std::string to, std::string trigger, bool atEnd) {
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger), atEnd});
}

const std::string& AnimatorController::defaultState() const {
    static const std::string none;
    // A name set explicitly is returned even if no state has it; FindState then gives null.
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // With duplicate names the state added first wins.
    for (const AnimatorState& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

} // namespace engine
