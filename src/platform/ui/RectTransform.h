#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

#include "platform/object/Component.h"

namespace engine {

class GameObject;
class UiWorld;

// A rectangle in reference pixels, relative to its element's pivot (x, y at the lower left).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

// The rectangle of an interface element, laid out against its parent's rectangle (the canvas's for a
// canvas's children). Anchors are fractions of the parent's rectangle: equal anchors pin the element to
// one point of it; apart, they stretch the element with the parent. The element's size is the anchors'
// span plus sizeDelta; the pivot is the point of the element, as a fraction of its own size, that sits
// at anchoredPosition from the anchors' reference point.
//
// The object's Transform stays the truth of where the element is (animations, the 2-D physics and
// game code may move it); this component computes sizes on demand from its ancestors and, when a
// parent's size changes (a resized window), moves the local position by the shift of its reference
// point, so what is anchored stays anchored. Rotation and scale are the transform's own.
class RectTransform final : public Component {
public:
    ENGINE_CLONEABLE(RectTransform)
    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Each setter keeps anchoredPosition where it was.
    void setAnchorMin(glm::vec2 value);
    void setAnchorMax(glm::vec2 value);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 value);
    void setSizeDelta(glm::vec2 value);

    // The pivot's offset from the anchors' reference point; setting it moves the transform.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 value);

    // The element's size and its rectangle around the pivot, in its own (unscaled) space.
    glm::vec2 size() const;
    UiRect rect() const;
    // Sets sizeDelta so that the element has this size (anchors unchanged).
    void setSize(glm::vec2 size);

    // The parent's rectangle: the parent's RectTransform, the canvas's size for a canvas root's
    // children, or an empty rectangle when there is neither.
    UiRect parentRect() const;

    // Where anchoredPosition is measured from, in the parent's space.
    glm::vec2 AnchorReference() const;

private:
    friend class UiWorld;
    void OnEnable() override;
    void OnDisable() override;
    // For UiWorld's layout pass: follows a change of the parent's size.
    void FollowParent();
    void CatchUp();
    void SettleChildren();
    void SizeChanged();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 lastReference_{0.0f}; // the reference point the transform's position was set against
    Handle<GameObject> lastParent_; // ... under this parent
    UiWorld* ui_ = nullptr;
    std::size_t listIndex_ = 0;
};

} // namespace engine
