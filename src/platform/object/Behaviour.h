#pragma once

#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/MethodTable.h"
#include "platform/routine/Routine.h"
#include "platform/time/TimeMode.h"

namespace engine {

struct Collision;
struct Collision2D;
class BoxCollider2D;
class Collider;

// A component with a life: created → Awake → OnEnable → Start (before its first frame) → per-frame
// (Update), after-all-per-frame (LateUpdate) and per-physics-step (FixedUpdate) calls → OnDisable →
// OnDestroy; plus contact and trigger calls from physics. The world calls these; game code overrides them.
//
// What a behaviour on an inactive object (or a disabled behaviour) still receives:
// - no per-frame, per-step, contact or trigger calls;
// - routines go on: a page hidden while its downloads run lets them finish on its objects;
// - a deferred call that comes due while the object is inactive is dropped (a repeating one ends), so a
//   label that re-schedules itself stops when it is hidden; on a disabled behaviour of an active object
//   it fires;
// - calls by name (SendMessage) reach the behaviours of an active object, enabled or not; an inactive
//   object is skipped and the miss is logged.
// A pooled object that is put away cancels its calls and routines itself (engine::Despawn).
class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy has not started: it runs its own Start once it is enabled.
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override = default;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    // From the interface's 2-D physics: a box of this object starts touching another, or overlapping a
    // trigger box (both sides of a trigger contact hear it).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(BoxCollider2D&) {}

    Behaviour* AsBehaviour() final { return this; }
    // Start has run.
    bool started() const { return started_; }

    // Methods reachable by name (deferred calls, SendMessage). Override and call the base first.
    virtual void DeclareMethods(MethodTable&) {}

    // Deferred calls of this behaviour's own methods by name, on game time: frozen at time scale 0
    // (or on unscaled time with the TimeMode overloads: they run on while the game is paused).
    void Invoke(std::string_view method, float delaySeconds, TimeMode mode = TimeMode::Scaled);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds,
                         TimeMode mode = TimeMode::Scaled);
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
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace engine
