#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

class PageMainGame;

namespace tolvane {

struct MainPageSprites;

// The dialogs of a paused run and the rating request, laid out on the page's canvas and hidden.
//
// Pause: a dimmed screen, a big round green resume button over a card holding the settings button (the
// page's own settings click), the Home button and the video button, always greyed out. Resume countdown:
// "Start in" on a dark pill over the frozen run, with the counting number's template kept hidden under
// it. Rating: a card with a row of gold stars, the title, the wrapped note, the rate button and a close
// button at its corner.
void BuildPauseDialogs(engine::World& world, engine::GameObject& canvas, PageMainGame& page,
                       const MainPageSprites& sprites);

} // namespace tolvane
