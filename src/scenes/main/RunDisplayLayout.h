#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine
class PageMainGame;

namespace tolvane {

struct MainPageSprites;

// The in-run display (the page's containUIPlay) on the main page's canvas: score, coins and multiplier,
// the pause button, the next-target panel, the guide panel, the boost buttons' container with its floor
// and the timer panels' container. The boost button template goes under templateParent.
engine::GameObject& BuildRunDisplay(engine::World& world, engine::GameObject& canvas, PageMainGame& page,
                                    const MainPageSprites& sprites, engine::GameObject& templateParent);

} // namespace tolvane
