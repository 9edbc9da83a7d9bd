#pragma once

class DebugController;

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// Whether the settings ask for the on-screen debug log (--debug-overlay); false when no settings are
// installed (a test world).
bool DebugOverlayWanted();

// The on-screen debug log: a small wrapped label on a translucent backdrop in the top left corner of the
// canvas, with its DebugController (which makes the label the hub's textDebug). Build it last, so it is
// drawn over the rest of the canvas.
DebugController& BuildDebugOverlay(engine::World& world, engine::GameObject& canvas);

} // namespace tolvane
