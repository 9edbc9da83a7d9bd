#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class World;
} // namespace engine

// Clears the hero's way after a continue or the loss of a hoverboard: every obstacle group within the
// radius that may be removed is taken out of the run and hidden, and so is every pick-up, except the
// gates and tunnel markers the track needs in place.
void ClearWayAround(engine::World& world, const glm::vec3& center, float radius);

// Calls `call` with every HeroExtension behaviour on the hero's object, in component order.
template <class Call> void ForEachHeroExtension(engine::GameObject& hero, Call&& call);

#include "platform/object/GameObject.h"
#include "run/hero/HeroExtension.h"

template <class Call> void ForEachHeroExtension(engine::GameObject& hero, Call&& call) {
    for (engine::Component* component : hero.components())
        if (auto* extension = dynamic_cast<HeroExtension*>(component);
            extension != nullptr && !component->destroyRequested())
            call(*extension);
}
