#pragma once

#include <glm/vec4.hpp>

// The colours of the world, chosen together: warm pastel streets under a bright sky, trains in four
// saturated liveries, obstacles striped so they read at a glance, and pick-ups in colours nothing else
// uses (gold coins, blue keys, purple boxes).
namespace palette {

constexpr glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// The street and the rails.
inline constexpr glm::vec4 asphalt = Rgb(0.33f, 0.34f, 0.40f);
inline constexpr glm::vec4 ballast = Rgb(0.58f, 0.52f, 0.47f);
inline constexpr glm::vec4 rail = Rgb(0.80f, 0.82f, 0.87f);
inline constexpr glm::vec4 sleeper = Rgb(0.50f, 0.33f, 0.22f);
inline constexpr glm::vec4 laneLine = Rgb(0.99f, 0.92f, 0.55f);
inline constexpr glm::vec4 kerb = Rgb(0.88f, 0.86f, 0.81f);
inline constexpr glm::vec4 wall = Rgb(0.80f, 0.75f, 0.68f);
inline constexpr glm::vec4 wallCap = Rgb(0.93f, 0.90f, 0.84f);
inline constexpr glm::vec4 graffitiPink = Rgb(0.98f, 0.45f, 0.65f);
inline constexpr glm::vec4 graffitiTeal = Rgb(0.25f, 0.80f, 0.78f);

// Trains: four liveries, with shared roof, window, door and running-gear colours.
inline constexpr glm::vec4 trainRed = Rgb(0.92f, 0.27f, 0.24f);
inline constexpr glm::vec4 trainBlue = Rgb(0.22f, 0.52f, 0.93f);
inline constexpr glm::vec4 trainGreen = Rgb(0.27f, 0.74f, 0.45f);
inline constexpr glm::vec4 trainYellow = Rgb(0.99f, 0.78f, 0.22f);
inline constexpr glm::vec4 trainRoof = Rgb(0.86f, 0.88f, 0.92f);
inline constexpr glm::vec4 trainWindow = Rgb(0.17f, 0.22f, 0.32f);
inline constexpr glm::vec4 trainStripe = Rgb(0.98f, 0.97f, 0.94f);
inline constexpr glm::vec4 trainGear = Rgb(0.16f, 0.16f, 0.19f);
inline constexpr glm::vec4 headLight = Rgb(1.00f, 0.96f, 0.70f);

// Obstacles.
inline constexpr glm::vec4 stripeRed = Rgb(0.94f, 0.22f, 0.20f);
inline constexpr glm::vec4 stripeWhite = Rgb(0.98f, 0.98f, 0.98f);
inline constexpr glm::vec4 stripeYellow = Rgb(0.99f, 0.83f, 0.12f);
inline constexpr glm::vec4 stripeBlack = Rgb(0.13f, 0.13f, 0.15f);
inline constexpr glm::vec4 post = Rgb(0.62f, 0.64f, 0.68f);
inline constexpr glm::vec4 ramp = Rgb(0.66f, 0.61f, 0.55f);

// Tunnel and gate.
inline constexpr glm::vec4 tunnel = Rgb(0.50f, 0.47f, 0.46f);
inline constexpr glm::vec4 tunnelMouth = Rgb(0.72f, 0.46f, 0.36f);
inline constexpr glm::vec4 tunnelLamp = Rgb(1.00f, 0.90f, 0.60f);
inline constexpr glm::vec4 gate = Rgb(0.93f, 0.38f, 0.55f);
inline constexpr glm::vec4 gateLight = Rgb(0.55f, 0.95f, 1.00f);

// Pick-ups.
inline constexpr glm::vec4 coinGold = Rgb(1.00f, 0.80f, 0.16f);
inline constexpr glm::vec4 coinFace = Rgb(1.00f, 0.91f, 0.45f);
inline constexpr glm::vec4 keyBlue = Rgb(0.20f, 0.56f, 1.00f);
inline constexpr glm::vec4 keyLight = Rgb(0.60f, 0.85f, 1.00f);
inline constexpr glm::vec4 boxPurple = Rgb(0.60f, 0.30f, 0.86f);
inline constexpr glm::vec4 boxBand = Rgb(0.99f, 0.80f, 0.30f);
inline constexpr glm::vec4 tokenOrange = Rgb(1.00f, 0.56f, 0.12f);
inline constexpr glm::vec4 tokenRing = Rgb(1.00f, 0.98f, 0.92f);

// The sides: houses, shop fronts, trees, lamps.
inline constexpr glm::vec4 houseCoral = Rgb(0.97f, 0.64f, 0.55f);
inline constexpr glm::vec4 houseSky = Rgb(0.60f, 0.80f, 0.93f);
inline constexpr glm::vec4 houseSand = Rgb(0.97f, 0.86f, 0.58f);
inline constexpr glm::vec4 houseMint = Rgb(0.68f, 0.88f, 0.66f);
inline constexpr glm::vec4 houseLilac = Rgb(0.80f, 0.70f, 0.92f);
inline constexpr glm::vec4 houseRoof = Rgb(0.55f, 0.33f, 0.30f);
inline constexpr glm::vec4 houseWindow = Rgb(0.30f, 0.40f, 0.56f);
inline constexpr glm::vec4 awning = Rgb(0.95f, 0.35f, 0.35f);
inline constexpr glm::vec4 treeTrunk = Rgb(0.50f, 0.35f, 0.24f);
inline constexpr glm::vec4 treeLeaves = Rgb(0.38f, 0.72f, 0.32f);
inline constexpr glm::vec4 lampPost = Rgb(0.28f, 0.30f, 0.36f);
inline constexpr glm::vec4 lampGlow = Rgb(1.00f, 0.93f, 0.62f);

} // namespace palette
