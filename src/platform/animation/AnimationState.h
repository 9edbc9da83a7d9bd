#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>

namespace engine {

// One clip inside a clip player, with its own playing time, speed and wrap mode (taken from the clip
// when it is added, then the player's own).
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& clipShared() const { return clip_; }
    float length() const { return clip_->length(); }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // Seconds into the clip (grows past the length while a looping clip plays).
    float time() const { return time_; }
    void setTime(float time) { time_ = time; }
    float normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }
    void setNormalizedTime(float t) { time_ = t * length(); }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    bool enabled() const { return enabled_; }
    float weight() const { return weight_; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float speed_ = 1.0f;
    float time_ = 0.0f;
    WrapMode wrapMode_;
    bool enabled_ = false; // playing
    float weight_ = 0.0f;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f; // weight per second towards fadeTarget_
};

} // namespace engine
