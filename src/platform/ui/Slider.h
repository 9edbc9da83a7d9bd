#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A horizontal slider: pressing or dragging along its rectangle sets the value from the finger's place
// (minValue at the left end, maxValue at the right); the fill rectangle is stretched to the value and the
// handle sits at its end. onValueChanged bindings get the new value as their float argument (a binding's
// own argument is replaced), each time the value changes. A plain component: it runs no code per frame.
class Slider final : public Component, public PointerHandler {
public:
    ENGINE_CLONEABLE(Slider)
    Slider() = default;
    Slider(const Slider& other) = default;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Handle<RectTransform> fillRect;   // anchored from the left end to the value
    Handle<RectTransform> handleRect; // anchored at the value
    std::vector<PersistentCall> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); tells the bindings only when it changed, and only with
    // notify.
    void SetValue(float value, bool notify = true);
    float normalizedValue() const;

    void OnPointerDown(const PointerEventData&) override;
    bool WantsDrag() const override { return true; }
    void OnDrag(const PointerEventData&) override;
    bool Receptive() const override;

private:
    void OnEnable() override;
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();
    float value_ = 0.0f;
};

} // namespace engine
