#include "platform/object/Component.h"

#include "platform/object/GameObject.h"

namespace engine {

Handle<GameObject> Component::gameObjectHandle() const { return Handle<GameObject>(gameObject_); }
Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

} // namespace engine
