/*
 * Keeps the lists of what can be drawn as plain pointers that own nothing, and defines the
 * component members that maintain them. Enabling a component leads through Join to Register;
 * disabling or destroying it leads through Leave to Unregister. Each component's render_ names the
 * world that lists it and is null otherwise, so both sides must change together.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

RenderWorld::RenderWorld(World& world) : world_(&world) {
    world.AddSystem(*this);
    // Take in what the scene already holds; what comes later joins when it is enabled.
    for (const GameObject* root : world.roots()) {
        TakeIn<MeshRenderer>(*root);
        TakeIn<Camera>(*root);
        TakeIn<CurvedWorld>(*root);
    }
}

// Components may outlive this object, and their destructors call Leave. Clearing render_ makes
// that call do nothing instead of reaching a destroyed world.
RenderWorld::~RenderWorld() {
    world_->RemoveSystem(*this);
    for (MeshRenderer* renderer : renderers_) renderer->render_ = nullptr;
    for (Camera* camera : cameras_) camera->render_ = nullptr;
    if (curved_ != nullptr) curved_->render_ = nullptr;
}

// The render_ test keeps a component that has already joined from being listed twice.
template <class T> void RenderWorld::TakeIn(const GameObject& root) {
    for (T* component : root.GetComponentsInChildren<T>())
        if (component->isActiveAndEnabled() && component->render_ == nullptr) Register(*component);
}

RenderWorld* RenderWorld::Find(const World& world) {
    return world.FindSystem<RenderWorld>();
}

std::vector<Camera*> RenderWorld::cameras() const {
    // Sorts a copy, leaving cameras_ in joining order. The stable sort lets that order settle
    // ties: A, B, C with depths 1, 0, 1 come out as B, A, C.
    std::vector<Camera*> ordered = cameras_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return ordered;
}

// Renderers come and go with every track piece laid: swap and pop, the order means nothing.
void RenderWorld::Register(MeshRenderer& renderer) {
    renderer.render_ = this;
    renderer.listIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderWorld::Unregister(MeshRenderer& renderer) {
    const std::size_t index = renderer.listIndex_;
    // The slot must really hold this renderer, otherwise the swap below would drop another one.
    if (renderer.render_ != this || index >= renderers_.size() || renderers_[index] != &renderer) return;
    // Removing index 1 of five moves the entry at 4 into slot 1 and sets its listIndex_ to 1. When
    // the renderer is itself the last, it is written over itself and popped.
    MeshRenderer* last = renderers_.back();
    renderers_[index] = last;
    last->listIndex_ = index;
    renderers_.pop_back();
    renderer.render_ = nullptr;
}

void RenderWorld::Register(Camera& camera) {
    camera.render_ = this;
    cameras_.push_back(&camera);
}

void RenderWorld::Unregister(Camera& camera) {
    if (camera.render_ != this) return;
    // Unlike the renderers' swap, this keeps the others in order, which cameras() relies on for
    // equal depths.
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
    camera.render_ = nullptr;
}

// One bend per world: the last one enabled is the one drawn with.
void RenderWorld::Register(CurvedWorld& curved) {
    // The displaced bend no longer counts as joined, so its later Leave cannot clear the new one.
    // It is not restored when the new one leaves.
    if (curved_ != nullptr) curved_->render_ = nullptr;
    curved.render_ = this;
    curved_ = &curved;
}

void RenderWorld::Unregister(CurvedWorld& curved) {
    if (curved.render_ != this) return;
    if (curved_ == &curved) curved_ = nullptr;
    curved.render_ = nullptr;
}

// --- the components' side: each joins when enabled on an active object and leaves when switched off -----

template <class T> void RenderWorld::Join(T& component) {
    // Without a render world the component stays unlisted, and the RenderWorld constructor picks
    // it up if one is made later.
    if (component.render_ == nullptr)
        if (RenderWorld* render = Find(component.world())) render->Register(component);
}

// Unregister nulls render_, so destruction after OnDisable does nothing more.
template <class T> void RenderWorld::Leave(T& component) {
    if (component.render_ != nullptr) component.render_->Unregister(component);
}

// render_ and listIndex_ are deliberately left at their defaults: a copied render_ would make Join
// skip the copy. A new public field must be added to this list by hand.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh(other.mesh), material(other.material), offset(other.offset), size(other.size) {}
MeshRenderer::~MeshRenderer() { RenderWorld::Leave(*this); }
void MeshRenderer::OnEnable() { RenderWorld::Join(*this); }
void MeshRenderer::OnDisable() { RenderWorld::Leave(*this); }

Camera::Camera(const Camera& other)
    : Component(other), fieldOfView(other.fieldOfView), nearClip(other.nearClip), farClip(other.farClip),
      orthographic(other.orthographic), orthographicSize(other.orthographicSize), cullingMask(other.cullingMask),
      depth(other.depth), clearColor(other.clearColor), background(other.background) {}
Camera::~Camera() { RenderWorld::Leave(*this); }
void Camera::OnEnable() { RenderWorld::Join(*this); }
void Camera::OnDisable() { RenderWorld::Leave(*this); }

CurvedWorld::CurvedWorld(const CurvedWorld& other)
    : Component(other), xBend(other.xBend), yBend(other.yBend), xBias(other.xBias), yBias(other.yBias) {}
CurvedWorld::~CurvedWorld() { RenderWorld::Leave(*this); }
void CurvedWorld::OnEnable() { RenderWorld::Join(*this); }
void CurvedWorld::OnDisable() { RenderWorld::Leave(*this); }

} // namespace engine
