#include "platform/ui/RectTransform.h"

#include <glm/common.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiWorld.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other)
    : Component(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_), lastReference_(other.lastReference_), lastParent_(other.lastParent_) {}

RectTransform::~RectTransform() { UiWorld::Leave(*this); }

void RectTransform::OnEnable() {
    UiWorld::Join(*this);
    FollowParent();
}

void RectTransform::OnDisable() { UiWorld::Leave(*this); }

namespace {
// The rectangle an object gives its children: a canvas's whole size around its centre, a rectangle's
// own, or (for a plain object in between) what its own parent gives.
UiRect RectGivenBy(const GameObject* object) {
    for (; object != nullptr; object = object->parentObject()) {
        if (const auto* canvas = object->GetComponent<Canvas>()) {
            const glm::vec2 size = canvas->size();
            return UiRect{-size * 0.5f, size};
        }
        if (const auto* rect = object->GetComponent<RectTransform>()) return rect->rect();
    }
    return UiRect{};
}
} // namespace

UiRect RectTransform::parentRect() const { return RectGivenBy(gameObject().parentObject()); }

glm::vec2 RectTransform::size() const {
    if (const auto* canvas = gameObject().GetComponent<Canvas>()) return canvas->size();
    return parentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::rect() const {
    const glm::vec2 own = size();
    return UiRect{-pivot_ * own, own};
}

void RectTransform::setSize(glm::vec2 value) {
    setSizeDelta(value - parentRect().size * (anchorMax_ - anchorMin_));
}

glm::vec2 RectTransform::AnchorReference() const {
    const UiRect parent = parentRect();
    return parent.min + parent.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - AnchorReference();
}

void RectTransform::setAnchoredPosition(glm::vec2 value) {
    const glm::vec2 reference = AnchorReference();
    const glm::vec3 local = transform().localPosition();
    transform().setLocalPosition({reference + value, local.z});
    lastReference_ = reference;
    lastParent_ = gameObject().parentObject();
}

void RectTransform::setAnchorMin(glm::vec2 value) { setAnchors(value, anchorMax_); }
void RectTransform::setAnchorMax(glm::vec2 value) { setAnchors(anchorMin_, value); }

// Each of these changes the rectangle its children and its layout group lay out against.
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    CatchUp();
    SettleChildren();
    const glm::vec2 kept = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    setAnchoredPosition(kept);
    SizeChanged();
}

void RectTransform::setPivot(glm::vec2 value) {
    if (value == pivot_) return;
    CatchUp();
    SettleChildren();
    const glm::vec2 kept = anchoredPosition();
    pivot_ = value;
    setAnchoredPosition(kept);
    SizeChanged();
}

void RectTransform::setSizeDelta(glm::vec2 value) {
    if (value == sizeDelta_) return;
    CatchUp();
    SettleChildren();
    const glm::vec2 kept = anchoredPosition();
    sizeDelta_ = value;
    setAnchoredPosition(kept);
    SizeChanged();
}

// A parent resized since the last layout pass has not moved this element yet: it follows now, so the
// position it keeps through its own change is the one its parent's change gave it.
void RectTransform::CatchUp() {
    if (ui_ != nullptr) FollowParent();
}

// A child put under this element since the last layout pass takes its place as it stands now, so the
// change about to come moves it as it moves the others.
void RectTransform::SettleChildren() {
    for (GameObject* child : gameObject().children())
        if (RectTransform* rect = child->GetComponent<RectTransform>()) rect->CatchUp();
}

void RectTransform::SizeChanged() {
    if (ui_ != nullptr) ui_->MarkLayoutDirty();
}

// Under the same parent, a moved reference point (the parent was resized) moves the element with it.
// Under a new parent the local position is taken as it stands: it was set for that parent.
void RectTransform::FollowParent() {
    GameObject* parent = gameObject().parentObject();
    const glm::vec2 reference = AnchorReference();
    if (parent == lastParent_.get() && reference != lastReference_) {
        const glm::vec3 local = transform().localPosition();
        transform().setLocalPosition({glm::vec2(local) + reference - lastReference_, local.z});
    }
    lastReference_ = reference;
    lastParent_ = parent;
}

} // namespace engine
