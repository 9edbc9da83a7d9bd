#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float Low(const Slider& slider) { return std::min(slider.minValue, slider.maxValue); }
float High(const Slider& slider) { return std::max(slider.minValue, slider.maxValue); }
} // namespace

// A value outside a range set after it is brought inside, quietly.
void Slider::OnEnable() { SetValue(value_, false); }

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    if (span == 0.0f) return 0.0f;
    return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::SetValue(float value, bool notify) {
    const float low = Low(*this);
    const float high = High(*this);
    float next = std::clamp(value, low, high);
    if (wholeNumbers) {
        next = std::round(next);
        // Ends that are not whole themselves: the nearest whole number inside them.
        if (next > high) next = std::floor(high);
        if (next < low) next = std::ceil(low);
    }
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (!changed || !notify) return;
    // A binding may hide or destroy the slider: the list is copied first.
    std::vector<PersistentCall> calls = onValueChanged;
    for (PersistentCall& call : calls) {
        call.argument = value_;
        call.Invoke();
    }
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get())
        fill->setAnchors({0.0f, fill->anchorMin().y}, {t, fill->anchorMax().y});
    if (RectTransform* handle = handleRect.get())
        handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

// The finger's place along the slider's rectangle, left end to right end.
void Slider::SetFromPointer(const PointerEventData& event) {
    const Canvas* canvas = CanvasOf(gameObject());
    if (canvas == nullptr) return;
    const UiRect area = ObjectRect(gameObject());
    if (area.size.x <= 0.0f) return;
    const glm::vec2 local = CanvasToElement(gameObject(), *canvas, event.canvasPosition);
    const float t = std::clamp((local.x - area.min.x) / area.size.x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& event) { SetFromPointer(event); }
void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event); }
bool Slider::Receptive() const { return interactable && isActiveAndEnabled(); }

} // namespace engine
