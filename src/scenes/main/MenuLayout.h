#pragma once

namespace engine {
class Animator;
class GameObject;
class World;
} // namespace engine
class PageMainGame;

namespace tolvane {

struct MainPageSprites;

// The menu (the page's containUIMenu) on the main page's canvas: the title, the counters, the round
// icon buttons, the wide page buttons and the pulsing tap-to-play control, each bound to the page.
engine::GameObject& BuildMenu(engine::World& world, engine::GameObject& canvas, PageMainGame& page,
                              const MainPageSprites& sprites);

// The page's own transition on its object: the menu shows ("TriReset"), then "TriPlay" slides it away
// and the end of that calls StartMainGame on the page.
engine::Animator& AddPageTransition(engine::GameObject& pageObject);

// The swipe surface: the canvas's first child, transparent and full screen, under every button; its
// presses go to the page's InputButtonDown, ...Stay and ...Up.
engine::GameObject& BuildSwipeSurface(engine::World& world, engine::GameObject& canvas, PageMainGame& page);

// The tap-to-play control of the main page's menu, or null.
engine::GameObject* FindTapToPlay(engine::World& world);

} // namespace tolvane
