#pragma once

#include "platform/image/Image.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// The power-up timer panels of the in-run display, as a scene file would hold them: the two templates
// (left and right column: "Icon", "RunTime" fill bar, "Number" label, an animator with "TriOpen" and
// "TriClose", a 2-D body and box so that copies drop and stack), hidden under templateParent, and the
// floor the first row rests on, inside Modules::containMesItems. Sets Modules::panelShowEatItemsLeft and
// panelShowEatItemsRight. Needs Modules::containMesItems and a 2-D physics world. Each panel is a dark
// rounded card (the rounded sprite, sliced; none: plain rectangles) with the power-up's icon at its left
// and its time running out as a bar.
void BuildTimerPanels(engine::World& world, engine::GameObject& templateParent, const engine::Sprite& rounded = {});

} // namespace tolvane
