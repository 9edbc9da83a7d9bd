#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "platform/math/SmoothDamp.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Closer than this to its end, a returning list stops on it (the spring only ever nears it).
constexpr float kRestDistance = 0.5f;
// Slower than this (reference pixels per second), a gliding list stops.
constexpr float kRestSpeed = 1.0f;
// How fast the measured speed of a drag follows the finger (per second).
constexpr float kVelocityFollow = 10.0f;
// How hard an over-drag is resisted: dragging a viewport's length past the end moves it about a third.
constexpr float kRubberStiffness = 0.55f;

// Where the content's rectangle lies in the viewport's space.
struct Extent {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

Extent ContentExtent(const GameObject& viewport, const RectTransform& content) {
    const glm::mat4 toViewport = viewport.transform().worldToLocal() * content.transform().localToWorld();
    const UiRect rect = content.rect();
    Extent extent{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec2 corner : {rect.min, rect.max(), glm::vec2(rect.min.x, rect.max().y),
                                   glm::vec2(rect.max().x, rect.min.y)}) {
        const glm::vec4 at = toViewport * glm::vec4(corner, 0.0f, 1.0f);
        extent.min = glm::min(extent.min, glm::vec2(at));
        extent.max = glm::max(extent.max, glm::vec2(at));
    }
    return extent;
}

// How far the content lies past the range it may rest in, along one axis; positive when it must move
// down (or left) to get back. Content smaller than the viewport rests against its start: the top
// (fromTop) or the left.
float OvershootAlong(float viewMin, float viewMax, float contentMin, float contentMax, bool fromTop) {
    const bool fits = contentMax - contentMin <= viewMax - viewMin;
    if (fits) return fromTop ? contentMax - viewMax : contentMin - viewMin;
    if (contentMin > viewMin) return contentMin - viewMin;
    if (contentMax < viewMax) return contentMax - viewMax;
    return 0.0f;
}

// A drag past the end moves the content less and less the farther it goes.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float pulled = 1.0f - 1.0f / (std::fabs(overshoot) * kRubberStiffness / viewSize + 1.0f);
    return std::copysign(pulled * viewSize, overshoot);
}

// The drag past the end that RubberBand turns into this overshoot (a list caught while it springs back).
float UnRubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float pulled = std::min(std::fabs(overshoot) / viewSize, 0.99f);
    return std::copysign(viewSize / kRubberStiffness * (1.0f / (1.0f - pulled) - 1.0f), overshoot);
}

} // namespace

glm::vec2 ScrollRect::Overshoot() const {
    const RectTransform* target = content.get();
    if (target == nullptr) return glm::vec2(0.0f);
    const UiRect view = ObjectRect(gameObject());
    const Extent extent = ContentExtent(gameObject(), *target);
    glm::vec2 over{0.0f};
    if (horizontal) over.x = OvershootAlong(view.min.x, view.max().x, extent.min.x, extent.max.x, false);
    if (vertical) over.y = OvershootAlong(view.min.y, view.max().y, extent.min.y, extent.max.y, true);
    return over;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* target = content.get();
    if (target == nullptr) return glm::vec2(0.0f);
    const UiRect view = ObjectRect(gameObject());
    const Extent extent = ContentExtent(gameObject(), *target);
    const glm::vec2 room = (extent.max - extent.min) - view.size;
    glm::vec2 position{0.0f};
    if (room.x > 0.0f) position.x = (view.min.x - extent.min.x) / room.x;
    if (room.y > 0.0f) position.y = (extent.max.y - view.max().y) / room.y;
    return position;
}

glm::vec2 ScrollRect::ContentPosition() const {
    const RectTransform* target = content.get();
    return target != nullptr ? glm::vec2(target->transform().localPosition()) : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* target = content.get();
    if (target == nullptr) return;
    const glm::vec3 local = target->transform().localPosition();
    const glm::vec2 kept{horizontal ? position.x : local.x, vertical ? position.y : local.y};
    if (kept != glm::vec2(local)) target->transform().setLocalPosition({kept, local.z});
}

// The finger's place in the space the content moves in (its parent's).
glm::vec2 ScrollRect::PointerInContentParent(const PointerEventData& event) const {
    const RectTransform* target = content.get();
    const Canvas* canvas = CanvasOf(gameObject());
    if (target == nullptr || canvas == nullptr) return event.canvasPosition;
    const GameObject* parent = target->gameObject().parentObject();
    return parent != nullptr ? CanvasToElement(*parent, *canvas, event.canvasPosition) : event.canvasPosition;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (content.get() == nullptr) return;
    dragging_ = true;
    moving_ = true;
    springVelocity_ = glm::vec2(0.0f);
    velocity_ = glm::vec2(0.0f);
    lastPosition_ = ContentPosition();
    // Caught past an end, the drag goes on from the pull that would have put it there.
    const glm::vec2 over = Overshoot();
    const glm::vec2 view = ObjectRect(gameObject()).size;
    dragStartContent_ =
        lastPosition_ - over + glm::vec2(UnRubberBand(over.x, view.x), UnRubberBand(over.y, view.y));
    dragStartPointer_ = PointerInContentParent(event);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_ || content.get() == nullptr) return;
    SetContentPosition(dragStartContent_ + PointerInContentParent(event) - dragStartPointer_);
    // Past an end the finger pulls against a rubber band.
    const glm::vec2 over = Overshoot();
    if (over == glm::vec2(0.0f)) return;
    const glm::vec2 view = ObjectRect(gameObject()).size;
    const glm::vec2 position = ContentPosition();
    SetContentPosition(position - over + glm::vec2(RubberBand(over.x, view.x), RubberBand(over.y, view.y)));
}

// Let go past an end, it returns on the spring alone: the finger's pull outwards is not carried on.
void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    const glm::vec2 over = Overshoot();
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] != 0.0f) velocity_[axis] = 0.0f;
}

bool ScrollRect::Receptive() const { return isActiveAndEnabled(); }

void ScrollRect::LateUpdate() {
    const RectTransform* target = content.get();
    if (target == nullptr) return;
    const glm::vec2 position = ContentPosition();
    const glm::vec2 size = target->size();
    // At rest, and nobody moved or resized the content since: nothing to do.
    if (!dragging_ && !moving_ && position == lastPosition_ && size == lastSize_) return;
    lastSize_ = size;

    const float dt = world().clock().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    if (dragging_) {
        // The speed the finger gives the list, smoothed over the last few frames.
        const glm::vec2 measured = (position - lastPosition_) / dt;
        velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * kVelocityFollow));
        lastPosition_ = position;
        return;
    }

    const glm::vec2 over = Overshoot();
    glm::vec2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            velocity_[axis] = 0.0f;
            continue;
        }
        if (over[axis] != 0.0f) {
            // Past an end: the spring takes over from the glide and pulls it back.
            if (springVelocity_[axis] == 0.0f) springVelocity_[axis] = velocity_[axis];
            const float edge = position[axis] - over[axis];
            next[axis] = SmoothDamp(position[axis], edge, springVelocity_[axis], elasticity, dt);
            if (std::fabs(next[axis] - edge) < kRestDistance) {
                next[axis] = edge;
                springVelocity_[axis] = 0.0f;
            }
            velocity_[axis] = springVelocity_[axis];
        } else if (inertia && velocity_[axis] != 0.0f) {
            springVelocity_[axis] = 0.0f;
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::fabs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0.0f;
            next[axis] += velocity_[axis] * dt;
        } else {
            springVelocity_[axis] = 0.0f;
            velocity_[axis] = 0.0f;
        }
    }
    SetContentPosition(next);
    lastPosition_ = ContentPosition();
    moving_ = velocity_ != glm::vec2(0.0f) || Overshoot() != glm::vec2(0.0f);
}

} // namespace engine
