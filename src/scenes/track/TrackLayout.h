#pragma once

#include <glm/vec3.hpp>

// The measures every track piece is laid out with. They follow from the hero's own numbers: a 1.2 wide,
// 2 tall collision box (1 tall while rolling) in lanes 5 apart, an ordinary jump that lifts its feet
// 5 above the take-off point.
namespace track_layout {

// Lanes -1, 0, +1 at these x.
inline constexpr float kLaneWidth = 5.0f;
constexpr float LaneX(int lane) {
    return static_cast<float>(lane) * kLaneWidth;
}

// Most pieces are 60 long; the tunnel and the long train yards 80. Obstacles keep kEndMargin clear of
// both ends of a piece, so any two pieces meet on open ground.
inline constexpr float kPieceLength = 60.0f;
inline constexpr float kLongPieceLength = 80.0f;
inline constexpr float kEndMargin = 4.0f;

// The ground: one slab across the three lanes and their shoulders, its top at y = 0.
inline constexpr float kGroundWidth = 16.0f;
inline constexpr float kGroundThickness = 1.0f;

// The side walls stand just beyond the edge lanes: a move past an edge lane runs into one and is pushed
// back. They are taller than any jump from a train top reaches.
inline constexpr float kWallX = 8.0f;
inline constexpr float kWallThickness = 1.0f;
inline constexpr float kWallHeight = 14.0f;
inline constexpr float kWallVisibleHeight = 2.2f; // the concrete wall the eye sees; the rest is air

// Trains fill most of a lane (a neighbour lane stays clear by more than a hero's width) and stand
// taller than a jump lifts the hero's feet (5), so only a ramp gets the hero onto a roof; the roofs are
// runways.
inline constexpr float kTrainWidth = 3.2f;
inline constexpr float kTrainHeight = 5.5f;
inline constexpr float kTrainCarLength = 20.0f;

// A ramp climbs to a train top over kRampLength (about 19 degrees, so the hero's box is lifted, never
// stopped); its near edge dips just under the street so the hero's feet meet the slope, not an edge.
inline constexpr float kRampLength = 16.0f;
inline constexpr float kRampThickness = 0.5f;
inline constexpr float kRampDip = 0.05f;

// A low barrier: lower than an ordinary jump clears (by more than 3) and higher than anyone steps over.
inline constexpr glm::vec3 kLowBarrierSize{3.6f, 1.2f, 0.6f};
// A high barrier: a striped bar with a sign board on it, on two posts. Its underside is above the
// rolling hero (1 tall) and below the standing hero (2 tall); its top is above what a jump lifts the
// feet to, so rolling is the one way under it.
inline constexpr float kHighBarUnderside = 1.5f;
inline constexpr float kHighBarThickness = 0.8f;
inline constexpr float kHighBarTop = 6.0f;
inline constexpr float kHighBarDepth = 0.5f;
inline constexpr float kHighBarWidth = 3.6f;
inline constexpr float kHighBarPostWidth = 0.3f;

// The tunnel roof leaves room for a jump from the street (feet at 5, head at 7) and for the camera,
// which rides about 6 above the hero and is lowered under a roof.
inline constexpr float kTunnelRoofUnderside = 8.5f;
inline constexpr float kTunnelRoofThickness = 1.0f;

// Pick-ups float at the hero's middle; markers span the whole track so no lane or height misses them.
inline constexpr float kPickupHeight = 1.0f;
inline constexpr float kCoinSpacing = 2.5f;
inline constexpr glm::vec3 kCoinTrigger{1.2f, 1.2f, 1.2f};
inline constexpr glm::vec3 kItemTrigger{1.6f, 1.6f, 1.6f};
inline constexpr glm::vec3 kMarkerTrigger{16.0f, 12.0f, 1.0f};

// A coin arc follows an ordinary jump: up to kArcHeight over the take-off surface across kArcLength.
inline constexpr float kArcHeight = 4.0f;
inline constexpr float kArcLength = 20.0f;

} // namespace track_layout
