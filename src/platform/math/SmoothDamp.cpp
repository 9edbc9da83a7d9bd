#include "platform/math/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A smoothing time of zero would divide by zero; this one already settles within any frame.
constexpr float kMinSmoothTime = 0.0001f;

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;

    // x'' = -omega^2 x - 2 omega x' with x the distance to the target; omega = 2 / smoothTime.
    // Exact solution over the step: x(t) = (x0 + (v0 + omega x0) t) e^(-omega t).
    const float omega = 2.0f / std::max(smoothTime, kMinSmoothTime);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drive = velocity + omega * offset;
    const float nextOffset = (offset + drive * deltaTime) * decay;
    velocity = (velocity - omega * drive * deltaTime) * decay;

    // Carried past the target (by speed left over from an earlier, farther target): stop on it.
    if (offset != 0.0f && (offset > 0.0f) != (nextOffset > 0.0f)) {
        velocity = 0.0f;
        return target;
    }
    return target + nextOffset;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float DeltaAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta <= -180.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Smooth towards the copy of the target that lies nearest the current angle.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

glm::vec3 SmoothDampAngles(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                           float smoothTime, float deltaTime) {
    return {SmoothDampAngle(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDampAngle(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDampAngle(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

} // namespace engine
