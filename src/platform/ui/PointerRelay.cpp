/*
 * Turns pointer callbacks into calls on a receiver's methods, looked up by name through the world.
 * The handlers differ just in the name they pass to Relay.
 */
#include "platform/ui/PointerRelay.h"

#include "platform/object/Behaviour.h"
#include "platform/object/World.h"

namespace engine {

void PointerRelay::Relay(const std::string& method, const PointerEventData& event) {
    // Stored before the call, so the method, which gets an empty argument, can read it;
    // lastEvent() advances even for an unnamed event.
    last_ = event;
    if (method.empty()) return;
    Behaviour* target = receiver.get();
    if (target == nullptr) {
        world().ReportMissedCall("PointerRelay", method, "its receiver is gone");
        return;
    }
    if (const MethodTable::Method* found = world().FindMethod(*target, method)) (*found)(*target, {});
}

void PointerRelay::OnPointerDown(const PointerEventData& event) { Relay(downMethod, event); }
void PointerRelay::OnPointerHeld(const PointerEventData& event) { Relay(heldMethod, event); }
void PointerRelay::OnPointerUp(const PointerEventData& event) { Relay(upMethod, event); }
void PointerRelay::OnPointerClick(const PointerEventData& event) { Relay(clickMethod, event); }
bool PointerRelay::Receptive() const { return isActiveAndEnabled(); }

} // namespace engine
