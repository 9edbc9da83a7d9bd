/*
 * Bends the drawn world by walking four values of the engine::CurvedWorld on the same object. Each
 * channel has its own bounds, pace and running flag, so they turn independently; Walk alternates
 * between drawing a pace and moving at it.
 */
#include "track/look/CurvedController.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/render/CurvedWorld.h"
#include "track/look/LookRandom.h"

void CurvedController::Start() {
    myCurved = gameObject().GetComponent<engine::CurvedWorld>();
    // The kit goes dark with its object: the world is drawn straight.
    if (Modules::curvedWorld == 0) gameObject().SetActive(false);
}

void CurvedController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    engine::CurvedWorld* kit = myCurved.get();
    if (kit == nullptr) return;
    Walk(kit->xBend, minXBend, maxXBend, speedXBend, mesRunXBend, valueXBend);
    Walk(kit->yBend, minYBend, maxYBend, speedYBend, mesRunYBend, valueYBend);
    Walk(kit->xBias, minXBias, maxXBias, speedXBias, mesRunXBias, valueXBias);
    Walk(kit->yBias, minYBias, maxYBias, speedYBias, mesRunYBias, valueYBias);
}

// Changes the kit's value and the channel's state through references. With a maximum of 1, a value
// of 0.995 and a step of 0.01 overshoots to 1.005, is set to 1, and the next call draws a new
// pace.
void CurvedController::Walk(float& value, float minimum, float maximum, const glm::vec2& speed, bool& running,
                            float& step) {
    if (!running) {
        // A new pace; the value waits one step before it moves at it.
        step = LookRange(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return;
    }
    value += step;
    if (value > maximum) {
        value = maximum;
        running = false;
    } else if (value < minimum) {
        value = minimum;
        running = false;
    }
}
