#pragma once

#include <memory>
#include <type_traits>

#include "platform/object/Handle.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

// The per-frame calls a behaviour type may override. A behaviour is visited in a pass only when its type
// overrides that pass's call, and only while it is enabled on an active object.
enum FrameCall : unsigned {
    kFixedUpdateCall = 1u << 0,
    kUpdateCall = 1u << 1,
    kLateUpdateCall = 1u << 2,
};
inline constexpr int kFrameCallKinds = 3;

// Something attached to a scene object. Plain components carry data and hear only enable, disable and
// destroy (colliders, labels, pictures and sound players register with their system there); Behaviour
// adds the per-frame life.
//
// A component refers to other objects only through Handle fields: copying a template points the handles
// that led inside the template at the copy, with nothing to list. Raw pointers to objects and callbacks
// (std::function) do not belong in a component: they would be copied unchanged. Use a target handle and
// a method name instead.
class Component : public Object {
public:
    Component() = default;
    // Copies carry the configuration only: the copy belongs to no object until it is attached.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Handle<GameObject> gameObjectHandle() const;
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, attached to an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Life hooks every component hears. Awake runs once, before the first OnEnable, after the scene
    // builder has configured the fields.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Makes an unattached copy with the same configuration. Every concrete component implements it
    // with ENGINE_CLONEABLE(Type).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Which per-frame calls the type overrides (ENGINE_CLONEABLE fills it in); 0 for plain components.
    virtual unsigned frameCalls() const { return 0; }
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    bool attached() const { return gameObject_ != nullptr; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr; // the owner; it always outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable has run and OnDisable has not yet
};

namespace detail {
// Reads, per type, which per-frame calls it overrides: a type that does not override Update names
// Behaviour::Update through &T::Update. A friend of every component type, so private overrides count.
struct FrameCallProbe {
    template <class T, class Base> static constexpr unsigned Of() {
        if constexpr (!std::is_base_of_v<Base, T>) {
            return 0;
        } else {
            unsigned calls = 0;
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Base::*)()>) calls |= kFixedUpdateCall;
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Base::*)()>) calls |= kUpdateCall;
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Base::*)()>) calls |= kLateUpdateCall;
            return calls;
        }
    }
};
} // namespace detail

} // namespace engine

// Implements Component::Clone with the type's copy constructor, and tells the world which per-frame
// calls the type overrides.
#define ENGINE_CLONEABLE(Type)                                                                             \
    friend struct ::engine::detail::FrameCallProbe;                                                        \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); } \
    unsigned frameCalls() const override { return ::engine::detail::FrameCallProbe::Of<Type, ::engine::Behaviour>(); }
