#pragma once

namespace engine {

class GameObject;

// Puts a pooled object away: it is hidden, and the deferred calls and routines of every behaviour on it
// and below it are cancelled, so a piece taken out of the pool again starts clean (a hidden object's
// routines would otherwise run on).
void Despawn(GameObject& object);

} // namespace engine
