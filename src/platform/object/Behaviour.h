#pragma once

#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/MethodTable.h"
#include "platform/routine/Routine.h"

namespace engine {

struct Collision;
class Collider;

// A component with a life: created → Awake → OnEnable → Start (before its first frame) → per-frame
// (Update), after-all-per-frame (LateUpdate) and per-physics-step (FixedUpdate) calls → OnDisable →
// OnDestroy; plus contact and trigger calls from physics. The world calls these; game code overrides them.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override = default;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}

    // Methods reachable by name (deferred calls, SendMessage). Override and call the base first.
    virtual void DeclareMethods(MethodTable&) {}

    // Deferred calls of this behaviour's own methods by name, on game time: frozen at time scale 0.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Routines owned by this behaviour; they stop when it is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable has run and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace engine
