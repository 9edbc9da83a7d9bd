#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

class PageMainGame;

namespace tolvane {

struct MainPageSprites;

// The dialogs a run ends with, laid out on the page's canvas and hidden: the continue offer (a dimmed
// screen whose tap declines, a card with the title, the key price on a button inside the countdown ring
// and the keys owned), the not-enough-keys dialog (how many keys are needed and owned, buy or cancel)
// and the one-time bonus of the first game. Each opens and closes with the dialog motion; the page's
// relabelled labels are handed to it, the dialogs themselves to the hub.
void BuildRunEndDialogs(engine::World& world, engine::GameObject& canvas, PageMainGame& page,
                        const MainPageSprites& sprites);

} // namespace tolvane
