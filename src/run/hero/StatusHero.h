#pragma once

// The hero's status, read by the pursuer, which also uses the values as its own clip kinds. The
// numbers are part of the game's vocabulary, so they are fixed. The hero itself only ever sets run,
// jump, fall and the three crash kinds; idle, down, left and right serve the pursuer.
enum class StatusHero {
    idle = 0,
    run = 1,
    jump = 2,
    down = 3,
    left = 4,
    right = 5,
    fall = 6,
    fallA = 7, // crash: forward or backward fall
    fallB = 8, // crash towards the viewer; also the pose after a won opponent race
    fallC = 9, // caught by the pursuer
};
