#include "platform/object/Behaviour.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (attached()) world().RefreshBehaviours(gameObject());
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && attached() && gameObject().activeInHierarchy() && !destroyRequested();
}

namespace {
void ReportUnknown(const Behaviour& self, std::string_view method) {
    Log::Error("no method \"" + std::string(method) + "\" to call on " + self.gameObject().path());
}
} // namespace

void Behaviour::Invoke(std::string_view method, float delaySeconds) {
    InvokeRepeating(method, delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    World& w = world();
    const MethodTable::Method* call = w.MethodsOf(*this).Find(method);
    if (call == nullptr) {
        ReportUnknown(*this, method);
        return;
    }
    w.invokes().Schedule(*this, method, *call, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke(std::string_view method) { world().invokes().Cancel(*this, method); }
void Behaviour::CancelInvoke() { world().invokes().CancelAll(*this); }
bool Behaviour::IsInvoking(std::string_view method) const { return world().invokes().IsPending(*this, method); }
bool Behaviour::IsInvoking() const { return world().invokes().IsPending(*this); }

RoutineId Behaviour::StartRoutine(Routine routine) { return world().routines().Start(std::move(routine), this); }
void Behaviour::StopRoutine(RoutineId id) { world().routines().Stop(id); }
void Behaviour::StopAllRoutines() { world().routines().StopAllOf(this); }
bool Behaviour::IsRoutineRunning(RoutineId id) const { return world().routines().IsRunning(id); }

} // namespace engine
