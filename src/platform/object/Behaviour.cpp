/*
 * Forwards a behaviour's deferred calls and routines to the world's schedulers, passing the
 * behaviour itself as their owner. No timers are kept here, so these methods need world() to be
 * available.
 */
#include "platform/object/Behaviour.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace engine {

void Behaviour::Invoke(std::string_view method, float delaySeconds, TimeMode mode) {
    // A single call is a repeating one with an interval of 0.
    InvokeRepeating(method, delaySeconds, 0.0f, mode);
}

void Behaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds, TimeMode mode) {
    World& w = world();
    const MethodTable::Method* call = w.FindMethod(*this, method);
    if (call == nullptr) return; // FindMethod has logged the miss
    // The method is looked up once, now; its name goes along too, as CancelInvoke and IsInvoking
    // ask by name.
    w.invokes().Schedule(*this, method, *call, delaySeconds, repeatSeconds, mode);
}

void Behaviour::CancelInvoke(std::string_view method) { world().invokes().Cancel(*this, method); }
void Behaviour::CancelInvoke() { world().invokes().CancelAll(*this); }
bool Behaviour::IsInvoking(std::string_view method) const { return world().invokes().IsPending(*this, method); }
bool Behaviour::IsInvoking() const { return world().invokes().IsPending(*this); }

RoutineId Behaviour::StartRoutine(Routine routine) { return world().routines().Start(std::move(routine), this); }
// The id alone picks the routine; this behaviour is not passed as owner.
void Behaviour::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Behaviour::StopAllRoutines() { world().routines().StopAllOf(this); }
bool Behaviour::IsRoutineRunning(RoutineId id) const { return world().routines().IsRunning(id); }

} // namespace engine
