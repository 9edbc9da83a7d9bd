/*
 * Holds keyframes per bone and works out a channel's value at a given time. WrapTime first folds a
 * running time into the clip, then Sample blends the two keys around it. The search for those keys
 * needs them in time order and at least one of them, so both Sample overloads deal with an empty
 * channel first.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keys are appended without sorting, so the calls must come in rising time.
BoneTrack& BoneTrack::Position(float time, const glm::vec3& value) {
    position.push_back({time, value});
    return *this;
}
BoneTrack& BoneTrack::Rotation(float time, const glm::quat& value) {
    rotation.push_back({time, value});
    return *this;
}
BoneTrack& BoneTrack::RotationEuler(float time, const glm::vec3& degrees) {
    return Rotation(time, EulerDegreesToQuat(degrees));
}
BoneTrack& BoneTrack::Scale(float time, const glm::vec3& value) {
    scale.push_back({time, value});
    return *this;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), wrapMode_(wrapMode) {
}

// The reference points into tracks_, and a further AddTrack may move the tracks: finish one
// track's keys before adding the next.
BoneTrack& AnimationClip::AddTrack(std::string bone) {
    tracks_.push_back(BoneTrack{std::move(bone), {}, {}, {}});
    return tracks_.back();
}

namespace {
// The keys on either side of time and how far between them it lies.
template <class T>
std::pair<const Keyframe<T>*, const Keyframe<T>*> Around(const std::vector<Keyframe<T>>& keys, float time,
                                                         float& between) {
    between = 0.0f;
    if (time <= keys.front().time) return {&keys.front(), &keys.front()};
    if (time >= keys.back().time) return {&keys.back(), &keys.back()};
    // Finds the first key later than time. The two returns above leave only times strictly between
    // the first and last key, so next is a real key and has one before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe<T>& key) { return t < key.time; });
    const auto previous = next - 1;
    const float span = next->time - previous->time;
    // With keys at 1 and 3, time 1.5 gives 0.25.
    between = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return {&*previous, &*next};
}
} // namespace

glm::vec3 AnimationClip::Sample(const std::vector<Keyframe<glm::vec3>>& keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    float between = 0.0f;
    const auto [a, b] = Around(keys, time, between);
    return glm::mix(a->value, b->value, between);
}

glm::quat AnimationClip::Sample(const std::vector<Keyframe<glm::quat>>& keys, float time) {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    float between = 0.0f;
    const auto [a, b] = Around(keys, time, between);
    return glm::normalize(glm::slerp(a->value, b->value, between)); // glm takes the short way round
}

float AnimationClip::WrapTime(float time, float length, WrapMode mode) {
    // Without this, fmod would divide by zero and give NaN.
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of time, as when a clip plays backwards: at length 2, -0.5 stays
        // -0.5 and is lifted to 1.5.
        const float wrapped = std::fmod(time, length);
        return wrapped < 0.0f ? wrapped + length : wrapped;
    }
    case WrapMode::PingPong: {
        float wrapped = std::fmod(time, 2.0f * length);
        if (wrapped < 0.0f) wrapped += 2.0f * length;
        // The second half of the double length runs back: at length 2, time 3 gives 1.
        return wrapped > length ? 2.0f * length - wrapped : wrapped;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
        return std::clamp(time, 0.0f, length);
    }
    return 0.0f;
}

} // namespace engine
