/*
 * Gives a component access to its owner's handle, transform and world, and tells the world when
 * its own enabled flag changes.
 */
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace engine {

Handle<GameObject> Component::gameObjectHandle() const { return Handle<GameObject>(gameObject_); }
Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component has no owner to reach the world through, so it only keeps the flag.
    if (attached()) world().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && attached() && gameObject_->activeInHierarchy() && !destroyRequested();
}

} // namespace engine
