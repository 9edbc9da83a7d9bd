#include "platform/ui/UiWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <glm/matrix.hpp>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {

UiWorld::UiWorld(World& world) : world_(&world), pointers_(std::make_unique<PointerDispatch>(*this)) {
    world.AddSystem(*this);
    // Take in what the scene already holds; what comes later joins when it is enabled.
    for (const GameObject* root : world.roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>())
            if (canvas->isActiveAndEnabled() && canvas->ui_ == nullptr) Register(*canvas);
        for (Graphic* graphic : root->GetComponentsInChildren<Graphic>())
            if (graphic->isActiveAndEnabled() && graphic->ui_ == nullptr) Register(*graphic);
        for (RectTransform* rect : root->GetComponentsInChildren<RectTransform>())
            if (rect->isActiveAndEnabled() && rect->ui_ == nullptr) Register(*rect);
        for (LayoutGroup* group : root->GetComponentsInChildren<LayoutGroup>())
            if (group->isActiveAndEnabled() && group->ui_ == nullptr) Register(*group);
    }
}

UiWorld::~UiWorld() {
    world_->RemoveSystem(*this);
    for (Canvas* canvas : canvases_) canvas->ui_ = nullptr;
    for (Graphic* graphic : graphics_) graphic->ui_ = nullptr;
    for (RectTransform* rect : rects_) rect->ui_ = nullptr;
    for (LayoutGroup* group : groups_) group->ui_ = nullptr;
}

UiWorld* UiWorld::Find(const World& world) { return world.FindSystem<UiWorld>(); }

void UiWorld::SetScreenSize(glm::ivec2 pixels) {
    pixels = glm::max(pixels, glm::ivec2(1));
    if (pixels == screen_) return;
    // Settled on the old screen first: what was moved under another parent since the last pass then
    // follows the new size like everything else.
    Relayout();
    screen_ = pixels;
    Relayout();
}

std::vector<Canvas*> UiWorld::canvases() const {
    std::vector<Canvas*> ordered;
    CanvasesInto(ordered);
    return ordered;
}

// An insertion sort: stable, in place, and a handful of canvases are nearly always in order already.
void UiWorld::CanvasesInto(std::vector<Canvas*>& ordered) const {
    ordered.assign(canvases_.begin(), canvases_.end());
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        Canvas* moving = ordered[i];
        std::size_t at = i;
        for (; at > 0 && ordered[at - 1]->sortOrder > moving->sortOrder; --at) ordered[at] = ordered[at - 1];
        ordered[at] = moving;
    }
}

namespace {
// A group arranged before the groups inside it: they may be stretched by it.
std::size_t Depth(const GameObject& object) {
    std::size_t depth = 0;
    for (const GameObject* at = object.parentObject(); at != nullptr; at = at->parentObject()) ++depth;
    return depth;
}
} // namespace

void UiWorld::ArrangeGroups() {
    if (groups_.empty()) return;
    std::vector<std::pair<std::size_t, LayoutGroup*>> ordered;
    ordered.reserve(groups_.size());
    for (LayoutGroup* group : groups_) ordered.emplace_back(Depth(group->gameObject()), group);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, group] : ordered) group->Arrange();
}

// Following a size can resize what a group holds, and a group that fits its content resizes itself for
// the group above it: each round settles one more level, so a few rounds settle any real interface.
void UiWorld::Relayout() {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        layoutDirty_ = false;
        for (RectTransform* rect : rects_) rect->FollowParent();
        ArrangeGroups();
        if (!layoutDirty_) return;
    }
    layoutDirty_ = false;
}

void UiWorld::BeginFrame(World&) {
    Input* input = Engine::services().input;
    if (input == nullptr) return;
    SetScreenSize(input->screenSize());
    if (layoutDirty_) Relayout();
    DispatchPointers(*input);
}

void UiWorld::DispatchPointers(const Input& input) { pointers_->Dispatch(input); }

namespace {

// The topmost raycast target under the object (itself included) at a point of its canvas: children
// last drawn first, then the object's own graphics; a mask that does not hold the point hides its subtree.
Graphic* HitIn(const GameObject& object, const Canvas& canvas, glm::vec2 canvasPoint) {
    if (!object.activeInHierarchy()) return nullptr;
    const glm::vec4 local = glm::inverse(ElementToCanvas(object, canvas)) * glm::vec4(canvasPoint, 0.0f, 1.0f);
    const glm::vec2 point{local.x, local.y};
    if (const auto* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->enabled())
        if (!ObjectRect(object).Contains(point)) return nullptr;
    const auto children = object.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        const GameObject* child = children[i];
        // Another canvas under this one hits on its own turn.
        if (const auto* inner = child->GetComponent<Canvas>(); inner != nullptr && inner->enabled()) continue;
        if (Graphic* hit = HitIn(*child, canvas, canvasPoint)) return hit;
    }
    const std::vector<Graphic*> own = object.GetComponents<Graphic>();
    for (std::size_t i = own.size(); i-- > 0;) {
        Graphic* graphic = own[i];
        if (graphic->raycastTarget && graphic->enabled() && GraphicRect(*graphic).Contains(point)) return graphic;
    }
    return nullptr;
}

} // namespace

Graphic* UiWorld::Raycast(glm::vec2 screenPoint) const {
    const std::vector<Canvas*> ordered = canvases();
    for (std::size_t i = ordered.size(); i-- > 0;) {
        const Canvas& canvas = *ordered[i];
        if (Graphic* hit = HitIn(canvas.gameObject(), canvas, canvas.ScreenToCanvas(screenPoint))) return hit;
    }
    return nullptr;
}

// --- registration: swap and pop, the lists' order means nothing --------------------------------------

void UiWorld::Register(Canvas& canvas) {
    canvas.ui_ = this;
    canvases_.push_back(&canvas);
    layoutDirty_ = true;
}

void UiWorld::Unregister(Canvas& canvas) {
    if (canvas.ui_ != this) return;
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
    canvas.ui_ = nullptr;
    layoutDirty_ = true;
}

void UiWorld::Register(Graphic& graphic) {
    graphic.ui_ = this;
    graphic.listIndex_ = graphics_.size();
    graphics_.push_back(&graphic);
}

void UiWorld::Unregister(Graphic& graphic) {
    if (graphic.ui_ != this) return;
    const std::size_t index = graphic.listIndex_;
    if (index < graphics_.size() && graphics_[index] == &graphic) {
        auto* last = graphics_.back();
        graphics_[index] = last;
        last->listIndex_ = index;
        graphics_.pop_back();
    }
    graphic.ui_ = nullptr;
}

void UiWorld::Register(RectTransform& rect) {
    rect.ui_ = this;
    rect.listIndex_ = rects_.size();
    rects_.push_back(&rect);
    layoutDirty_ = true;
}

void UiWorld::Unregister(RectTransform& rect) {
    if (rect.ui_ != this) return;
    const std::size_t index = rect.listIndex_;
    if (index < rects_.size() && rects_[index] == &rect) {
        auto* last = rects_.back();
        rects_[index] = last;
        last->listIndex_ = index;
        rects_.pop_back();
    }
    rect.ui_ = nullptr;
    layoutDirty_ = true;
}

void UiWorld::Register(LayoutGroup& group) {
    group.ui_ = this;
    group.listIndex_ = groups_.size();
    groups_.push_back(&group);
    layoutDirty_ = true;
}

void UiWorld::Unregister(LayoutGroup& group) {
    if (group.ui_ != this) return;
    const std::size_t index = group.listIndex_;
    if (index < groups_.size() && groups_[index] == &group) {
        auto* last = groups_.back();
        groups_[index] = last;
        last->listIndex_ = index;
        groups_.pop_back();
    }
    group.ui_ = nullptr;
    layoutDirty_ = true;
}

template <class T> void UiWorld::Join(T& component) {
    if (component.ui_ == nullptr)
        if (UiWorld* ui = Find(component.world())) ui->Register(component);
}

template <class T> void UiWorld::Leave(T& component) {
    if (component.ui_ != nullptr) component.ui_->Unregister(component);
}

template void UiWorld::Join<Canvas>(Canvas&);
template void UiWorld::Leave<Canvas>(Canvas&);
template void UiWorld::Join<Graphic>(Graphic&);
template void UiWorld::Leave<Graphic>(Graphic&);
template void UiWorld::Join<RectTransform>(RectTransform&);
template void UiWorld::Leave<RectTransform>(RectTransform&);
template void UiWorld::Join<LayoutGroup>(LayoutGroup&);
template void UiWorld::Leave<LayoutGroup>(LayoutGroup&);

} // namespace engine
