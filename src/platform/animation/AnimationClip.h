#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

// What a clip does at its end.
enum class WrapMode {
    Once,         // stops and rewinds
    Loop,         // starts over
    PingPong,     // plays backwards, then forwards again
    ClampForever, // holds the last pose and keeps playing
};

template <class T> struct Keyframe {
    float time = 0.0f;
    T value{};
};

// The keyframes of one bone. Channels without keys leave that part of the bone alone.
struct BoneTrack {
    // A descendant of the animated object found by name (depth-first, first match), a path of direct
    // children ("Hips/Spine"), or empty for the animated object itself.
    std::string bone;
    std::vector<Keyframe<glm::vec3>> position; // local position
    std::vector<Keyframe<glm::quat>> rotation; // local rotation
    std::vector<Keyframe<glm::vec3>> scale;    // local scale

    BoneTrack& Position(float time, const glm::vec3& value);
    BoneTrack& Rotation(float time, const glm::quat& value);
    BoneTrack& RotationEuler(float time, const glm::vec3& degrees);
    BoneTrack& Scale(float time, const glm::vec3& value);
};

// A named animation: keyframe tracks over named bones. Keys are sampled with linear interpolation
// (spherical for rotations); before the first key and after the last one the nearest key holds.
// Clips are shared assets: players keep their own time and speed per clip.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Add each track's keys in time order.
    BoneTrack& AddTrack(std::string bone);
    const std::vector<BoneTrack>& tracks() const { return tracks_; }

    static glm::vec3 Sample(const std::vector<Keyframe<glm::vec3>>& keys, float time);
    static glm::quat Sample(const std::vector<Keyframe<glm::quat>>& keys, float time);
    // The time inside [0, length] that a playing time maps to under a wrap mode.
    static float WrapTime(float time, float length, WrapMode mode);

private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
    std::vector<BoneTrack> tracks_;
};

} // namespace engine
