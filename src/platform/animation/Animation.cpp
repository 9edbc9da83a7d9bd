/*
 * Keeps one state per clip name and mixes the enabled ones into a pose. Play and CrossFade only
 * set flags, weights and fade targets; the bones move when Update calls Advance, which steps times
 * and weights, samples the pose and then stops what has finished. The states sit in a vector, so
 * adding or removing a clip can invalidate pointers that state() gave out.
 */
#include "platform/animation/Animation.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

#include <algorithm>

namespace engine {

// The states are copied with their times and weights, so a copy goes on mid-clip; bones_ is not
// copied and starts out fresh.
Animation::Animation(const Animation& other)
    : Behaviour(other), playAutomatically(other.playAutomatically), states_(other.states_),
      defaultClip_(other.defaultClip_) {
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    // The first clip added becomes the default, unless a default was set before it.
    if (defaultClip_.empty()) defaultClip_ = name;
    if (AnimationState* existing = Find(name)) {
        *existing = AnimationState(std::move(name), std::move(clip));
        return;
    }
    states_.emplace_back(std::move(name), std::move(clip));
}

// The default name is kept even if its clip goes: Play() then returns false until that name is
// added again or another default is set.
void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [name](const AnimationState& s) { return s.name() == name; }),
                  states_.end());
}

AnimationState* Animation::Find(std::string_view name) {
    for (AnimationState& state : states_)
        if (state.name() == name) return &state;
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    return Find(name);
}

const AnimationState* Animation::state(std::string_view name) const {
    for (const AnimationState& state : states_)
        if (state.name() == name) return &state;
    return nullptr;
}

void Animation::StopState(AnimationState& state) {
    state.enabled_ = false;
    state.time_ = 0.0f;
    state.weight_ = 0.0f;
    state.fadeTarget_ = 0.0f;
    state.fadeRate_ = 0.0f;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (target == nullptr) return false;
    for (AnimationState& state : states_)
        if (&state != target) StopState(state);
    target->enabled_ = true;
    target->weight_ = 1.0f;
    target->fadeTarget_ = 1.0f;
    // Ends any fade in progress; with a rate of 0, Advance leaves the weight at 1.
    target->fadeRate_ = 0.0f;
    return true;
}

bool Animation::Play() {
    return Play(defaultClip_);
}

bool Animation::CrossFade(std::string_view name, float fadeSeconds) {
    if (fadeSeconds <= 0.0f) return Play(name);
    AnimationState* target = Find(name);
    if (target == nullptr) return false;
    // The rate is weight per second for a full fade: 0.5 seconds gives 2, so a clip at weight 0.5
    // is faded out after 0.25 seconds.
    const float rate = 1.0f / fadeSeconds;
    for (AnimationState& state : states_) {
        if (&state == target || !state.enabled_) continue;
        state.fadeTarget_ = 0.0f;
        state.fadeRate_ = rate;
    }
    // A clip that is still fading out is enabled and comes back from its present weight, which
    // avoids a jump in the pose.
    if (!target->enabled_) target->weight_ = 0.0f;
    target->enabled_ = true;
    target->fadeTarget_ = 1.0f;
    target->fadeRate_ = rate;
    return true;
}

void Animation::Stop() {
    for (AnimationState& state : states_)
        StopState(state);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name)) StopState(*state);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = Find(name)) state->time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* found = state(name);
    return found != nullptr && found->enabled_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled_; });
}

void Animation::Advance(float seconds) {
    // Stopping waits until after Sample, because StopState clears the time and weight the last
    // pose needs. A state may be listed twice, by fade and by end, which does no harm.
    std::vector<AnimationState*> finished;
    for (AnimationState& state : states_) {
        if (!state.enabled_) continue;
        state.time_ += seconds * state.speed_;
        if (state.fadeRate_ > 0.0f) {
            // Fades follow the seconds passed in and not the clip's speed, so a clip at speed 2
            // fades no faster.
            const float step = state.fadeRate_ * seconds;
            // min and max stop the step exactly on the target, which the equality test below
            // relies on: at rate 2, a step of 0.1 seconds takes 0.9 to 1, not 1.1.
            state.weight_ = state.weight_ < state.fadeTarget_
                                ? std::min(state.weight_ + step, state.fadeTarget_)
                                : std::max(state.weight_ - step, state.fadeTarget_);
            if (state.weight_ == state.fadeTarget_) state.fadeRate_ = 0.0f;
            if (state.weight_ <= 0.0f && state.fadeTarget_ <= 0.0f) finished.push_back(&state);
        }
        // A clip with negative speed runs towards 0, so its end is the start of the clip.
        const bool pastEnd = state.speed_ >= 0.0f ? state.time_ >= state.length() : state.time_ <= 0.0f;
        if (state.wrapMode_ == WrapMode::Once && pastEnd) finished.push_back(&state);
    }
    Sample(); // a clip that just ended still shows its last pose
    for (AnimationState* state : finished)
        StopState(*state);
}

void Animation::Sample() {
    bones_.Begin();
    for (const AnimationState& state : states_) {
        if (!state.enabled_ || state.weight_ <= 0.0f) continue;
        // In the modes other than Once, time_ may run past the length; it is folded into the clip
        // here, and the state keeps the unfolded value.
        bones_.Add(gameObject(), state.clip(),
                   AnimationClip::WrapTime(state.time_, state.length(), state.wrapMode_), state.weight_);
    }
    bones_.Apply();
}

void Animation::Start() {
    // A clip started before Start runs is left playing, where Play() would stop it in favour of
    // the default.
    if (playAutomatically && !isPlaying() && !defaultClip_.empty()) Play();
}

void Animation::Update() {
    Advance(world().clock().deltaTime());
}

} // namespace engine
