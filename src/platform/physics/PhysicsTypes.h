#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// A set of layers as bits (bit n is layer n); see Layers::Mask for building one from names.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// A ray length with no limit.
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// How Rigidbody::AddForce treats its vector.
enum class ForceMode {
    Force,          // mass × length / s², spread over the next step
    Acceleration,   // length / s², spread over the next step, mass ignored
    Impulse,        // mass × length / s, at once
    VelocityChange, // length / s, at once, mass ignored
};

} // namespace engine
