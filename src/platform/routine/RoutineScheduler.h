#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Handle.h"
#include "platform/routine/Routine.h"

namespace engine {

class GameClock;
class Object;

// Runs the routines of a world. Each routine has an owner; when the owner is destroyed (or stops its
// routines) the routine is dropped without being resumed again.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameClock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait and keeps it if it has not finished.
    RoutineId Start(Routine routine, Object* owner);
    void Stop(RoutineId id);
    void StopAllOf(const Object* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t count() const { return entries_.size(); }

    // Resumes every routine whose wait is over; routines started during the pass wait for the next one.
    void RunDue();

    const GameClock& clock() const { return clock_; }

private:
    friend struct Routine::ChildAwaiter;
    struct Entry {
        RoutineId id;
        RoutineId parent; // the routine awaiting this one, 0 for none
        Routine::Coro handle;
        Handle<Object> owner;
        const Object* ownerKey; // nullptr: owned by the world itself
        bool stopped = false;
    };
    RoutineId Adopt(Routine::Coro handle, Handle<Object> owner, const Object* ownerKey, RoutineId parent = 0);
    const Entry* FindByHandle(Routine::Coro handle) const;
    bool OwnerGone(const Entry& entry) const;
    bool Ready(const Entry& entry) const;
    // Resumes once; returns false when the routine has finished (a thrown exception is logged).
    bool Resume(Routine::Coro handle);
    void Compact();

    const GameClock& clock_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 0;
    int resumeDepth_ = 0; // frames are only freed when no routine is running
};

} // namespace engine
