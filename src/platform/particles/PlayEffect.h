#pragma once

namespace engine {

class GameObject;

// Plays an effect object from its start: the object is shown if it was hidden, and every particle system
// on it and below it (on active objects) plays. Returns how many are playing.
int PlayEffect(GameObject& effect);
// Stops them all and clears their particles.
void StopEffect(GameObject& effect);

} // namespace engine
