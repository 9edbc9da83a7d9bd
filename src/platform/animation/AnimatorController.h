#pragma once

#include "platform/animation/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One state of a state machine: a clip (or just a duration), looping or played once.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // optional; without one the state only lasts `duration`
    float duration = 0.0f;                     // seconds, used when there is no clip
    bool loop = false;
    float speed = 1.0f;
    // When the state reaches its end (each cycle for a looping state): the method of this name is
    // called on the animator's object (GameObject::SendMessage) ...
    std::string endMessage;
    // ... and then the object hides itself (a dialog's closing state).
    bool deactivateAtEnd = false;

    float length() const { return clip ? clip->length() : duration; }
};

// A move between two states. It fires when its trigger is set (the trigger is then used up) and, when
// `atEnd` is set, only once the state has reached its end. A transition needs at least one of the two.
struct AnimatorTransition {
    std::string from; // empty: from any state (except the target itself)
    std::string to;
    std::string trigger;
    bool atEnd = false;
};

// The states and transitions of a state machine: a shared asset that Animator components run.
class AnimatorController {
public:
    // The first state added is the default one unless setDefaultState names another. References to
    // states stay valid as more are added.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                            bool loop = false);
    AnimatorState& AddTimedState(std::string name, float duration, bool loop = false);
    // Transitions are tried in the order they were added, those from the current state and from any
    // state alike.
    void AddTransition(std::string from, std::string to, std::string trigger, bool atEnd = false);
    void AddAnyStateTransition(std::string to, std::string trigger) {
        AddTransition({}, std::move(to), std::move(trigger));
    }

    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const;

    const AnimatorState* FindState(std::string_view name) const;
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::deque<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

} // namespace engine
