#pragma once

#include "HeroMoves.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// A solid the hero can run into or stand on, read from a built collider's world box: its extent across
// the track and its cross-section along it (z, y corners: a tilted ramp is a tilted rectangle).
struct Solid {
    std::string name;
    float x0 = 0.0f, x1 = 0.0f;
    float z0 = 0.0f, z1 = 0.0f;
    std::array<glm::vec2, 4> section{}; // (z, y)
    bool walkable = false;              // its top can be stood on
    bool ramp = false;                  // it can be run up (contact underfoot is always ground)
};

// How far an oncoming obstacle travels along the track before the hero meets it: it starts driving once
// its near end is Modules::rangeRunObj ahead, and closes at its own speed plus the track's.
struct OncomingReach {
    float numEditSpeed = 0.0f;
    float fixedDeltaTime = 0.0f;
    float Sweep(float speedMove) const;
};

// The solids of every active collider under root (triggers excluded). The colliders of a group that
// drives towards the hero block their lane from as far back as they can come, and carry no one.
// Colliders turned about anything but the across axis are reported as a test failure.
void CollectSolids(const engine::GameObject& root, const OncomingReach& reach, std::vector<Solid>& out);

// Which of its options the planned hero may use.
struct HeroRules {
    bool laneChange = true;
    bool jump = true;
    bool roll = true;
};

// The hero's options planned over a stretch of track from zFrom to zTo, sampled every half unit: run on
// (up ramps, off edges), roll under, jump over or onto, change lane. Each move takes the room it takes at
// the given track speed, using the measured hero.
class TrackModel {
public:
    // The hero's box (across and along the track) decides what stands in its way.
    TrackModel(std::vector<Solid> solids, float zFrom, float zTo, float halfWidth, float halfDepth);

    // Whether a hero entering at zFrom in `lane` (-1, 0, 1), on the ground, gets to zTo. On failure `why`
    // tells how far it got.
    bool Passable(int lane, const HeroMoves& moves, float trackSpeed, const HeroRules& rules,
                  std::string* why = nullptr) const;

    static constexpr float kStep = 0.5f;

private:
    struct Interval {
        float low, high;
        bool walkable, ramp;
    };
    using Column = std::vector<Interval>;
    enum Footprint { kLeft, kMiddle, kRight, kLeftMiddle, kMiddleRight, kFootprints };

    const Column& At(int footprint, int sample) const;
    float SupportUnder(int footprint, int sample, float y) const; // -infinity when nothing to stand on
    bool Blocked(int footprint, int sample, float feet, float height) const;

    std::vector<Solid> solids_;
    float zFrom_;
    int samples_;
    std::vector<Column> columns_[kFootprints];
};
