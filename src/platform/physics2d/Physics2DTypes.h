#pragma once

namespace engine {

// How a Rigidbody2D moves.
enum class BodyType2D {
    Dynamic,   // gravity, forces and contacts move it
    Kinematic, // only its transform (or its own velocity) moves it; it pushes dynamic bodies
    Static,    // never moves by physics; moving its transform places it
};

// How Rigidbody2D::AddForce treats its vector (units are interface units: 1 unit of the 480 × 800
// reference screen).
enum class ForceMode2D {
    Force,   // mass × units / s², acting during the next step
    Impulse, // mass × units / s, changing the velocity at once
};

} // namespace engine
