#pragma once

namespace engine {
class GameObject;
}

// Shows an obstacle's or a pick-up's alternative and restarts it in place: an obstacle group starts
// its own showing and moving, a pick-up arms itself, and of any other object (a group of pick-ups)
// every child is shown and armed.
void RestartInPlace(engine::GameObject& other);
