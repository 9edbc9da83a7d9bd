#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Smoothing towards a moving target as a critically damped spring: the value eases in as fast as it can
// without ringing. `velocity` is the spring's state; keep one per smoothed quantity and pass it back on
// every call. `smoothTime` is roughly the time the value needs to cover most of the way (smaller is
// stiffer). The spring is integrated exactly, so a long frame never makes it unstable, and a step that
// would carry the value past its target stops on the target instead. A frame of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The same for each component of a vector.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

// The same for an angle in degrees, taking the short way round: 350 eases to 10 through 0, not back
// through 180.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// SmoothDampAngle for each of three Euler angles.
glm::vec3 SmoothDampAngles(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                           float smoothTime, float deltaTime);

// The signed difference from one angle to another in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

} // namespace engine
