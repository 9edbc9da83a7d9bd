/*
 * Implements the scene tree and the components hung on it. The parent's children_ or the world's
 * roots_ owns an object, and moving or reordering one carries its unique_ptr between or within
 * those lists. An object's active state is cached from its own flag and its parent's state, and a
 * change to it is passed down the tree while the world refreshes the components. Attaching a
 * component and calling methods by name also go through the world, which is told of new components
 * and supplies the method tables.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Layers.h"
#include "platform/object/TypeName.h"
#include "platform/object/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : Object(std::move(name)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    transform_.NotifyLayerChanged();
}

void GameObject::setLayer(std::string_view layerName) { setLayer(Layers::NameToLayer(layerName)); }

// Under an inactive parent only activeSelf_ changes; the object's state in the hierarchy follows
// when the parent turns active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk here, since the children depend on nothing above them but
    // this value.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Disable from the leaves up, enable from the root down, as a tree is switched.
    if (now) world_->RefreshComponents(*this);
    for (const auto& child : children_) child->RefreshActiveInHierarchy(now);
    if (!now) world_->RefreshComponents(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
        Log::Error("cannot put " + path() + " under its own descendant");
        return;
    }
    // The pose under the old parent has to be read before parent_ changes.
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    auto& from = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object and its
    // subtree.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent_ ? parent_->children_ : world_->roots_).push_back(std::move(self));

    if (worldPositionStays) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5; at the root
        // the divisor is 1.
        const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        transform_.setLocalScale(worldScale / parentScale);
    } else {
        transform_.MarkDirty();
    }
    transform_.NotifyParentChanged();
    world_->OnReparented(*this);
    // The new parent may be inactive where the old one was not, or the reverse, so the state is
    // worked out again once the object is in its new list.
    RefreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* at = parent_; at != nullptr; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

std::size_t GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C. An index
// past the end puts it last.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss under one child goes on to the next sibling of the same name, so "A/B" finds B
        // under the second A if the first has none.
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
        if (!child->children_.empty())
            if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool GameObject::BeginAttach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // A component added to an object already being destroyed shares its fate, so lookups and
    // messages pass over it.
    if (destroyRequested()) component->markDestroyRequested();
    Component& added = *component;
    components_.push_back(std::move(component));
    // Inside a build scope the component waits for the scope; outside one it wakes once the caller's
    // configuration has run.
    if (world_->buildDepth_ == 0) return true;
    world_->OnAttached(added);
    return false;
}

void GameObject::EndAttach(Component& component) { world_->OnAttached(component); }

std::string GameObject::ReceiverKind() const {
    std::string kind;
    for (const auto& owned : components_) {
        const Component& component = *owned;
        if (owned->AsBehaviour() == nullptr) continue;
        if (!kind.empty()) kind += '+';
        kind += TypeName(typeid(component));
    }
    return kind.empty() ? "an object with no behaviours" : kind;
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    if (!activeInHierarchy_) {
        world_->ReportMissedCall(ReceiverKind(), method, "the object is inactive");
        return false;
    }
    bool handled = false;
    // A snapshot: a called method may add or remove components.
    for (Component* component : components().snapshot()) {
        Behaviour* behaviour = component->AsBehaviour();
        // Tested at each turn, so a behaviour that an earlier call marked for destruction gets no
        // message.
        if (behaviour == nullptr || behaviour->destroyRequested()) continue;
        if (const auto* call = world_->MethodsOf(*behaviour).Find(method)) {
            (*call)(*behaviour, arg);
            handled = true;
        }
    }
    if (!handled) world_->ReportMissedCall(ReceiverKind(), method, "no behaviour declares it");
    return handled;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name() : name(); }

} // namespace engine
