/*
 * Sets up one clip's playing state; the clip must not be null, since its wrap mode is read here.
 */
#include "platform/animation/AnimationState.h"

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(clip_->wrapMode()) {
}

} // namespace engine
