#pragma once

#include <glm/vec2.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A scroll list: its content rectangle moves under the viewport (this object's rectangle, usually with
// a RectMask) as a finger drags it; released, it glides on and slows (inertia, decelerationRate of the
// speed kept per second), and dragged past an end it is pulled back with a critically damped spring that
// takes about `elasticity` seconds. Vertical, horizontal, or both. Runs on unscaled time, so a list in the
// paused game still scrolls. Content smaller than the viewport rests against its top (or left) end. The
// content's parent is the viewport or lies over it unscaled (a "Viewport" child stretched over it). At
// rest its LateUpdate only checks that nobody moved or resized the content.
class ScrollRect final : public Behaviour, public PointerHandler {
public:
    ENGINE_CLONEABLE(ScrollRect)
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) = default;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    glm::vec2 velocity() const { return velocity_; }
    // The content's offset past the allowed range (0 when inside it).
    glm::vec2 Overshoot() const;
    // 0 at the top (or left) end, 1 at the bottom (or right) end; beyond them while over-dragged; 0 on
    // an axis where the content fits.
    glm::vec2 normalizedPosition() const;
    void StopMovement() { velocity_ = glm::vec2(0.0f); }

    bool WantsDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;
    bool Receptive() const override;

    void LateUpdate() override;

private:
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 PointerInContentParent(const PointerEventData& event) const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 springVelocity_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 lastPosition_{0.0f};
    glm::vec2 lastSize_{0.0f};
    bool dragging_ = false;
    bool moving_ = false;
};

} // namespace engine
