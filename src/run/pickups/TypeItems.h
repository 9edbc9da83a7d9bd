#pragma once

// The kind of a pick-up. The numbers are part of the track pieces' data, the shop, the boost buttons,
// the power-up timer panels and the missions, so they are fixed.
enum class TypeItems {
    coin = 0,
    key = 1,
    sneaker = 2,    // power shoes
    magnet = 3,     // coin magnet
    jetpack = 4,
    trampoline = 5,
    xpoint = 6,     // score multiplier doubled for a while
    hoverboard = 7,
    scoreBooster = 8,
    headStart = 9,
    mysteryBox = 10,
    hoverbike = 11, // cable flight; also the head-start boost
    balloon = 12,
    missions = 13,  // mission token
    challenge = 14, // challenge letter
    nextGate = 15,  // camera marker at a gate
    roadBonus = 16, // start of the bonus road
    boxBonus = 17,  // reward box on the bonus road
    startTunner = 18, // tunnel entry: the hoverbike boost is disabled
    endTunner = 19,   // tunnel exit: the hoverbike boost is enabled again
};

inline constexpr int kTypeItemsCount = 20;
