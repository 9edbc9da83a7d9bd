#pragma once

// How the hero reacts to an obstacle. The numbers are part of the track pieces' data, so they are fixed.
enum class TypeBarrier {
    normal = 0,      // standable from above, a crash from the front
    alwaysFall = 1,  // every contact is a head-on crash (unless the obstacle is marked as a wall)
    neverFall = 2,   // underfoot is always ground; a centred contact in the lane the hero came from too
    slowSpeed = 3,   // every contact is a stumble
};

// The kind of crash a head-on hit causes.
enum class TypeFalling {
    front = 0,       // forward fall
    back = 1,        // backward fall
    backScene = 2,   // backward fall towards the viewer, ending in the cracked glass
    policeCatch = 3, // caught by the pursuer
};

// Where a contact touched the hero's collision box.
enum class TypeCollider {
    top = 0, // nothing classified yet
    bottom = 1,
    right = 2,
    left = 3,
    front = 4,
    slower = 5,
};
