/*
 * Turns a frame's finger events into handler callbacks. Down raycasts for a handler and records a
 * press under the finger's id; Move, Up and Held work from that record, so a finger that went down
 * on nothing is ignored until its next Down. Move decides when a drag starts and who takes it, and
 * Up removes the press before telling anyone. Handlers are kept as handles and looked up again,
 * because they can disappear during a press.
 */
#include "platform/ui/PointerDispatch.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiWorld.h"

namespace engine {

namespace {

// PointerHandler is not a Component, so this casts across to the other base; the result is null
// for components that don't hear pointers.
PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

// The nearest receptive handler at or above the object; with dragOnly, one that takes drags.
Component* HandlerAtOrAbove(GameObject* object, bool dragOnly) {
    for (GameObject* at = object; at != nullptr; at = at->parentObject()) {
        // On one object the first match in component order wins. A handler that is not receptive
        // doesn't block the search, which goes on upwards.
        for (Component* component : at->components()) {
            PointerHandler* handler = AsHandler(component);
            if (handler == nullptr || !handler->Receptive()) continue;
            if (dragOnly && !handler->WantsDrag()) continue;
            return component;
        }
    }
    return nullptr;
}

Component* HandlerUnder(const UiWorld& ui, glm::vec2 screenPoint) {
    Graphic* hit = ui.Raycast(screenPoint);
    return hit != nullptr ? HandlerAtOrAbove(&hit->gameObject(), false) : nullptr;
}

PointerEventData EventFor(const Component& receiver, int finger, glm::vec2 position, glm::vec2 pressPosition,
                          glm::vec2 delta, bool dragging) {
    PointerEventData data;
    data.fingerId = finger;
    data.screenPosition = position;
    data.pressScreenPosition = pressPosition;
    data.delta = delta;
    data.dragging = dragging;
    data.pressTarget = &receiver.gameObject();
    // Without a canvas above the receiver, canvasPosition stays at zero and canvasScale at 1.
    if (const Canvas* canvas = CanvasOf(receiver.gameObject())) {
        data.canvasPosition = canvas->ScreenToCanvas(position);
        data.canvasScale = canvas->scaleFactor();
    }
    return data;
}

} // namespace

void PointerDispatch::Dispatch(const Input& input) {
    for (const PointerEvent& event : input.pointerEvents()) {
        switch (event.kind) {
        case PointerEventKind::Down: Down(event); break;
        case PointerEventKind::Move: Move(event); break;
        case PointerEventKind::Up: Up(event); break;
        }
    }
    // Runs after the queue is drained, so a finger that went down this frame is already held, and
    // one that lifted is not.
    Held();
}

void PointerDispatch::Down(const PointerEvent& event) {
    // A finger that goes down again without having lifted (a lost event) first ends its old press, so
    // nothing stays pressed; no click comes of it.
    if (auto old = presses_.find(event.fingerId); old != presses_.end()) {
        // Copied and erased first, so the callbacks run with the old press already gone from the
        // map.
        const Press press = old->second;
        presses_.erase(old);
        if (Component* pressed = press.pressed.get())
            AsHandler(pressed)->OnPointerUp(EventFor(*pressed, event.fingerId, press.lastPosition, press.pressPosition,
                                                     {}, press.dragging));
        if (Component* dragger = press.dragger.get())
            AsHandler(dragger)->OnEndDrag(
                EventFor(*dragger, event.fingerId, press.lastPosition, press.pressPosition, {}, true));
    }
    Component* handler = HandlerUnder(*ui_, event.position);
    if (handler == nullptr) return;
    Press& press = presses_[event.fingerId];
    press.pressed = handler;
    press.pressPosition = press.lastPosition = event.position;
    AsHandler(handler)->OnPointerDown(EventFor(*handler, event.fingerId, event.position, event.position, {}, false));
}

void PointerDispatch::Move(const PointerEvent& event) {
    auto found = presses_.find(event.fingerId);
    if (found == presses_.end()) return;
    Press& press = found->second;
    // Measured from the last event even below the threshold. With a threshold of 10, moves from 0
    // to 6 and then to 12 start the drag with a delta of 6, not 12.
    const glm::vec2 delta = event.position - press.lastPosition;
    press.lastPosition = event.position;
    if (!press.dragging) {
        // Scales with screen height: 1600 pixels high gives 10 * 1600 / 800 = 20 pixels.
        const float threshold = kDragThreshold * static_cast<float>(ui_->screenSize().y) / 800.0f;
        if (glm::distance(event.position, press.pressPosition) < threshold) return;
        // Set even if no handler wants the drag, so the search for a dragger happens once per
        // press.
        press.dragging = true;
        if (Component* pressed = press.pressed.get())
            if (Component* dragger = HandlerAtOrAbove(&pressed->gameObject(), true)) {
                press.dragger = dragger;
                AsHandler(dragger)->OnBeginDrag(
                    EventFor(*dragger, event.fingerId, event.position, press.pressPosition, delta, true));
            }
    }
    // The event that begins a drag also arrives here, so OnBeginDrag is followed at once by OnDrag
    // with the same delta.
    if (Component* dragger = press.dragger.get())
        AsHandler(dragger)->OnDrag(EventFor(*dragger, event.fingerId, event.position, press.pressPosition, delta, true));
}

void PointerDispatch::Up(const PointerEvent& event) {
    auto found = presses_.find(event.fingerId);
    if (found == presses_.end()) return;
    const Press press = found->second;
    presses_.erase(found);
    Component* pressed = press.pressed.get();
    Component* dragger = press.dragger.get();
    if (pressed != nullptr)
        AsHandler(pressed)->OnPointerUp(
            EventFor(*pressed, event.fingerId, event.position, press.pressPosition, {}, press.dragging));
    if (dragger != nullptr)
        AsHandler(dragger)->OnEndDrag(
            EventFor(*dragger, event.fingerId, event.position, press.pressPosition, {}, true));
    // A click is a release over the handler that was pressed, unless someone else took the drag.
    pressed = press.pressed.get();
    // A handler that took its own drag can still be clicked.
    if (pressed == nullptr || (dragger != nullptr && dragger != pressed)) return;
    // Raycasts afresh at the release point, so sliding off the handler, or something now covering
    // it, cancels the click.
    if (HandlerUnder(*ui_, event.position) != pressed) return;
    AsHandler(pressed)->OnPointerClick(
        EventFor(*pressed, event.fingerId, event.position, press.pressPosition, {}, press.dragging));
}

void PointerDispatch::Held() {
    for (auto& [finger, press] : presses_) {
        Component* pressed = press.pressed.get();
        // A press whose handler is gone stays recorded until its finger lifts or goes down again,
        // so AnyPress still counts it.
        if (pressed == nullptr) continue;
        AsHandler(pressed)->OnPointerHeld(
            EventFor(*pressed, finger, press.lastPosition, press.pressPosition, {}, press.dragging));
    }
}

} // namespace engine
