#pragma once

#include <vector>

// What the hero can do, measured on the real hero (its controller, body and collision box) running on
// flat ground at one run speed. The track models of these tests plan with these figures, so a change to
// the hero's tuning shows up in whether the track can still be passed.
struct HeroMoves {
    float speedGame = 0.0f;
    float frameTime = 0.0f;
    float halfWidth = 0.0f;   // of the collision box, across
    float halfDepth = 0.0f;   // along the track
    float height = 0.0f;      // standing, feet to head
    float rollHeight = 0.0f;  // while rolling
    float laneSeconds = 0.0f; // one lane change
    float rollSeconds = 0.0f; // one roll, from the swipe to standing up
    // Feet height above the take-off point, one entry per frame from the swipe on, through the rise,
    // the hang and the fall (measured with nothing to land on, down to well below the take-off).
    std::vector<float> jump;
    // The part of `jump` after the release at the apex, relative to the apex: what walking off an edge
    // looks like (the same push down, then gravity).
    std::vector<float> drop;

    // Feet height of a profile after `seconds`; past the measured end it goes on falling.
    static float At(const std::vector<float>& profile, float frameTime, float seconds);
};

// Measures the hero at a run speed (Modules::speedGame) in a world of its own. Call it while no other
// test world is alive; results are kept per speed.
const HeroMoves& MeasureHeroMoves(float speedGame);
