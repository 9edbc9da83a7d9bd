#pragma once

// The kinds of the hero's clips. The values are compared as ranges (running, jumping, falling, side
// moves, rolls …), so their order and numbers are fixed.
enum class TypeAniRun {
    none = 0,
    idleMenu = 1,
    // running
    runNormal = 2,
    runMagnet = 3,
    runSkis = 4,
    runSkisMagnet = 5,
    runRocket = 6,
    runRocketMagnet = 7,
    runCable = 8,
    runCableMagnet = 9,
    runJumper = 10,
    runBonus = 11,
    // jumping
    jumpNormal = 12,
    jumpPower = 13,
    jumpMagnet = 14,
    jumpMagnetPower = 15,
    jumpSkis = 16,
    jumpSkisPower = 17,
    jumpSkisMagnet = 18,
    jumpSkisMagnetPower = 19,
    // falling
    fallNormal = 20,
    fallMagnet = 21,
    fallSkis = 22,
    fallSkisMagnet = 23,
    fallRocket = 24,
    fallCable = 25,
    fallJumper = 26,
    // side moves
    moveNormalLeft = 27,
    moveMagnetLeft = 28,
    moveSkisLeft = 29,
    moveSkisMagnetLeft = 30,
    moveRocketLeft = 31,
    moveRocketMagnetLeft = 32,
    moveCableLeft = 33,
    moveCableMagnetLeft = 34,
    moveNormalRight = 35,
    moveMagnetRight = 36,
    moveSkisRight = 37,
    moveSkisMagnetRight = 38,
    moveRocketRight = 39,
    moveRocketMagnetRight = 40,
    moveCableRight = 41,
    moveCableMagnetRight = 42,
    // rolls
    downNormal = 43,
    downMagnet = 44,
    downSkis = 45,
    downSkisMagnet = 46,
    callSkis = 47,
    // balloon
    balloonUp = 48,
    balloonDown = 49,
    balloonDriver = 50,
    seeSideLeft = 51,
    seeSideRight = 52,
    // wall rides on the hoverboard
    wallLeftSkis = 53,
    wallRightSkis = 54,
    wallLeftSkisMagnet = 55,
    wallRightSkisMagnet = 56,
    // crashes
    dieFront = 57,
    dieBack = 58,
    dieBackScene = 59,
    dieCatch = 60,
};

inline constexpr int kTypeAniRunCount = 61;

// True when kind lies in [first, last] of the enumeration's order.
constexpr bool AniKindIn(TypeAniRun kind, TypeAniRun first, TypeAniRun last) {
    return static_cast<int>(kind) >= static_cast<int>(first) &&
           static_cast<int>(kind) <= static_cast<int>(last);
}
