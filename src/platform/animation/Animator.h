#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/BoneBinding.h"
#include "platform/object/Behaviour.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Runs a state machine (an AnimatorController) on its object: triggers move it between named states,
// the current state's clip drives the bones under the object, and reaching the end of a state raises
// that state's events. Time is game time, so at time scale 0 nothing advances, unless the animator
// runs on unscaled time (the pause dialog and its countdown, which play while the game stands still).
//
// Enabling the animator (or showing its object) starts it over in the default state with no trigger
// set, so a dialog shown and then given "TriOpen" always opens from the start.
class Animator final : public Behaviour {
public:
    ENGINE_CLONEABLE(Animator)
    Animator() = default;
    Animator(const Animator& other);

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // A trigger stays set until a transition uses it, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Empty while there is no controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const;
    // Seconds into the current state (into its current cycle when it loops), scaled by its speed; and
    // that over the state's length.
    float stateTime() const { return stateTime_; }
    float normalizedTime() const;
    // Moves to a state at once (from its start), without a transition.
    bool Play(std::string_view state);

    float speed = 1.0f;

    // Which clock Update reads: the frame's game time, or real time that ignores the time scale.
    TimeMode updateMode = TimeMode::Scaled;

    // Told each time a state reaches its end, after the state's endMessage: the method of this name is
    // called on the receiver through its type's method table, with the state's name as its argument
    // (a method that takes no argument works too). A copy of the animator made with the receiver
    // inside the copied object notifies the copy's receiver. No receiver: nothing is called.
    Handle<Behaviour> stateEndReceiver;
    std::string stateEndMethod;

    // Advances by seconds of animation time: takes a transition if one is due, moves the state's time
    // on, raises end events and poses the bones. Update does this with the time its update mode reads.
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    void Enter(const AnimatorState* state);
    bool TryTransition();
    // Returns false when the event hid the object (or disabled the animator).
    bool RaiseEnd();
    void NotifyStateEnd(const std::string& state);
    void Pose();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* current_ = nullptr;
    std::set<std::string, std::less<>> triggers_;
    float stateTime_ = 0.0f;
    bool reachedEnd_ = false;
    int cyclesRaised_ = 0;
    BoneBinding bones_;
};

} // namespace engine
