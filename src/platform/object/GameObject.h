#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/MethodArg.h"
#include "platform/object/Object.h"
#include "platform/object/PointerView.h"
#include "platform/object/Transform.h"

namespace engine {

class World;

// A scene object: a name, a layer, an own active flag, a transform with ordered children, and components.
// Created by World::CreateObject; a parent owns its children, the world owns the roots.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle<GameObject> handle() { return Handle<GameObject>(this); }

    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayer(std::string_view layerName);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Kept across scene loads (only meaningful for root objects).
    bool survivesSceneChange() const { return survivesSceneChange_; }

    GameObject* parentObject() const { return parent_; }
    Handle<GameObject> parent() const { return Handle<GameObject>(parent_); }
    // Moves this object under parent (nullptr: to the scene root), as the last child. With
    // worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsDescendantOf(const GameObject& ancestor) const;

    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const { return children_.at(index).get(); }
    // The direct children in order, as plain pointers (snapshot() for a loop that changes the list).
    PointerView<GameObject> children() const { return PointerView<GameObject>(children_); }
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // A direct child by name; "A/B" walks a path of direct children.
    GameObject* FindChild(std::string_view path) const;
    // Depth-first, pre-order search of all descendants: the first match wins.
    GameObject* FindDescendant(std::string_view name) const;

    // Adds a component. Its Awake and OnEnable run once its fields are set: inside a World::BuildScope
    // when the scope closes; outside one right after `configure` (so set the fields that Awake reads in
    // `configure`, as a scene file would have them set before the object wakes).
    template <class T> T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    template <class T, class Configure>
        requires std::is_invocable_v<Configure, T&>
    T& AddComponent(Configure&& configure) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        T& ref = *component;
        Attach(std::move(component), [&] { configure(ref); });
        return ref;
    }
    void AttachComponent(std::unique_ptr<Component> component) {
        Attach(std::move(component), [] {});
    }

    template <class T> T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyRequested())
                return typed;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyRequested())
                found.push_back(typed);
        return found;
    }
    // Self first, then descendants depth-first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& c : children_)
            if (T* found = c->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* at = this; at != nullptr; at = at->parent_)
            if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }
    PointerView<Component> components() const { return PointerView<Component>(components_); }

    // Calls the named method on every behaviour of this object that declares it (enabled or not). An
    // inactive object receives nothing. Returns whether any behaviour had it; a miss is logged once per
    // kind of receiver and method.
    bool SendMessage(std::string_view method, const MethodArg& arg = {});

    // "Parent/Child" path from the scene root, for log lines.
    std::string path() const;

private:
    friend class World;
    template <class Configure> void Attach(std::unique_ptr<Component> component, Configure&& configure) {
        Component& added = *component;
        const bool wakeNow = BeginAttach(std::move(component));
        configure();
        if (wakeNow) EndAttach(added);
    }
    // Attaches; returns whether the component is to be woken at once (no build scope is open).
    bool BeginAttach(std::unique_ptr<Component> component);
    // The behaviour types on this object, to name a receiver in a log line.
    std::string ReceiverKind() const;
    void EndAttach(Component& component);
    void RefreshActiveInHierarchy(bool parentActive);
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (const auto& c : children_) c->CollectInChildren(found, includeInactive);
    }

    World* world_;
    Transform transform_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesSceneChange_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
