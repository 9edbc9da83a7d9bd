#pragma once

#include <memory>

#include "platform/object/Handle.h"
#include "platform/object/ReferenceVisitor.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Something attached to a scene object. Plain components carry data; Behaviour adds the life cycle.
class Component : public Object {
public:
    Component() = default;
    // Copies carry the configuration only: the copy belongs to no object until it is attached.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Handle<GameObject> gameObjectHandle() const;
    Transform& transform() const;
    World& world() const;

    // Makes an unattached copy with the same configuration. Every concrete component implements it,
    // usually with ENGINE_CLONEABLE(Type).
    virtual std::shared_ptr<Component> Clone() const = 0;

    // Lists every handle field so template copies can remap references that point inside the template.
    virtual void VisitReferences(ReferenceVisitor&) {}

protected:
    bool attached() const { return gameObject_ != nullptr; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr; // the owner; it always outlives its components
};

} // namespace engine

// Implements Component::Clone with the type's copy constructor.
#define ENGINE_CLONEABLE(Type)                                                                             \
    std::shared_ptr<::engine::Component> Clone() const override { return std::make_shared<Type>(*this); }
