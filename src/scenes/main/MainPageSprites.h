#pragma once

#include "platform/image/Image.h"

#include <glm/vec4.hpp>

namespace tolvane {

// The main page's interface pictures, drawn in code into one atlas: white shapes the pictures tint
// (a rounded panel, a disc, a ring) and white glyphs for the round buttons.
struct MainPageSprites {
    static constexpr int kCellSize = 64;

    engine::Sprite panel; // a rounded rectangle
    engine::Sprite disc;
    engine::Sprite ring;
    engine::Sprite gear, pause, trophy, shirt, cart, globe, star, share, envelope, arrow, play, plus;
    engine::Sprite cross, home, camera; // the dialogs' close, Home and video glyphs
};

MainPageSprites BuildMainPageSprites();

// The page's palette: bright and friendly, one dark ink for shadows.
namespace palette {
inline constexpr glm::vec4 kInk{0.13f, 0.15f, 0.28f, 1.0f};
inline constexpr glm::vec4 kShade{0.08f, 0.1f, 0.22f, 0.55f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSky{0.26f, 0.64f, 0.98f, 1.0f};
inline constexpr glm::vec4 kOrange{1.0f, 0.56f, 0.16f, 1.0f};
inline constexpr glm::vec4 kGreen{0.28f, 0.8f, 0.38f, 1.0f};
inline constexpr glm::vec4 kPink{0.95f, 0.36f, 0.62f, 1.0f};
inline constexpr glm::vec4 kPurple{0.58f, 0.38f, 0.92f, 1.0f};
inline constexpr glm::vec4 kTeal{0.16f, 0.74f, 0.7f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
inline constexpr glm::vec4 kRed{0.94f, 0.27f, 0.3f, 1.0f};
inline constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace palette

} // namespace tolvane
