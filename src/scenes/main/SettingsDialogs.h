#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

class PageMainGame;

namespace tolvane {

struct MainPageSprites;

// The settings dialog and the language list it opens, laid out on the page's canvas and hidden.
//
// Settings: a dimmed screen and a card titled with the dialog's name; one row per setting, its caption
// at the left and its value on a pill button at the right, each bound by name to the row's handler —
// language (with the flag beside the short name), music, sound effects, effects level, the sky effect
// (shown on a grey pill that takes no press), the sensitivity slider, the kind of opponents (a two-line
// caption) and world bending; the privacy and quit buttons along the bottom and a close button at the
// card's corner. curvedWorld is the world bend's object its row switches.
//
// Language list: a card with its title over a masked vertical scroll list holding one row template
// "Item" (the flag "Avatar", the name "Name"), whose button calls its own ButtonLanguage; the list copies
// it once per offered language. Its settingBox is the settings dialog, its pauseBox the page's pause
// dialog, so the pause dialog is built first.
void BuildSettingsDialogs(engine::World& world, engine::GameObject& canvas, PageMainGame& page,
                          const MainPageSprites& sprites, engine::GameObject* curvedWorld);

} // namespace tolvane
