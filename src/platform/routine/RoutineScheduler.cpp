/*
 * Keeps coroutines in a list in starting order and resumes those whose wait is over. An awaiter
 * writes what it waits for into its coroutine's promise; RunDue later has Ready judge that wait
 * and Resume carry the coroutine on. Code inside a routine may start, await or stop others, so
 * entries are first marked stopped, and Compact removes them once no resume is on the stack.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/Object.h"
#include "platform/time/GameClock.h"

namespace engine {

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& promise = h.promise();
    const GameClock& clock = promise.scheduler->clock();
    const double now = mode == TimeMode::Scaled ? clock.timePrecise() : clock.unscaledTime();
    // The due time is fixed now, on the clock that Ready will compare it with. At time 2.0 in
    // frame 10, a wait of 0.5 is due at 2.5 and not before frame 11; a wait of zero seconds
    // therefore still lasts until the next frame.
    promise.wait = RoutineWait{RoutineWait::Kind::Seconds, now + seconds, mode, {}, clock.frameCount() + 1};
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& promise = h.promise();
    promise.wait = RoutineWait{RoutineWait::Kind::Frame, 0.0, TimeMode::Scaled, {},
                               promise.scheduler->clock().frameCount() + 1};
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& promise = h.promise();
    promise.wait =
        RoutineWait{RoutineWait::Kind::Until, 0.0, TimeMode::Scaled, condition, promise.scheduler->clock().frameCount() + 1};
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineScheduler* scheduler = parent.promise().scheduler;
    // Shared rather than read from the promise later, because Adopt destroys the child's frame if
    // it finishes at once.
    std::shared_ptr<bool> finished = child.promise().finished;
    const RoutineScheduler::Entry* parentEntry = scheduler->FindByHandle(parent);
    // Copied out before Adopt, whose push_back may reallocate entries_ and leave parentEntry
    // dangling.
    Handle<Object> owner = parentEntry ? parentEntry->owner : Handle<Object>();
    const Object* ownerKey = parentEntry ? parentEntry->ownerKey : nullptr;
    const RoutineId parentId = parentEntry ? parentEntry->id : 0;
    scheduler->Adopt(child, owner, ownerKey, parentId);
    if (*finished) return false; // the child never waited: carry on at once
    // The final suspend sets the flag even after an exception, so a child that throws is logged
    // and the parent carries on. The parent stands before the child in entries_, so it sees the
    // flag in the pass after the one in which the child finishes.
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0.0, TimeMode::Scaled,
                                        [finished] { return *finished; }, scheduler->clock().frameCount()};
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(Routine routine, Object* owner) {
    Routine::Coro handle = routine.Release();
    if (!handle) return 0;
    return Adopt(handle, Handle<Object>(owner), owner);
}

RoutineId RoutineScheduler::Adopt(Routine::Coro handle, Handle<Object> owner, const Object* ownerKey,
                                  RoutineId parent) {
    // Must be set before the first resume: the awaiters reach the clock through this pointer.
    handle.promise().scheduler = this;
    const RoutineId id = ++nextId_;
    entries_.push_back(Entry{id, parent, handle, std::move(owner), ownerKey});
    if (!Resume(handle)) {
        // Finished without waiting; the entry may have moved if the routine started others.
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it != entries_.end()) {
            it->handle.destroy();
            // Cleared so that Compact and the destructor do not destroy the frame a second time.
            it->handle = {};
            it->stopped = true;
        }
        Compact();
    }
    return id;
}

const RoutineScheduler::Entry* RoutineScheduler::FindByHandle(Routine::Coro handle) const {
    for (const auto& entry : entries_)
        if (entry.handle == handle) return &entry;
    return nullptr;
}

// A routine may stop itself: it is marked here, runs on to its next suspension and is not resumed
// after that.
void RoutineScheduler::Stop(RoutineId id) {
    // A routine stops with the routines it awaits (and theirs): children start after their parent, so
    // one pass in order reaches every generation.
    std::vector<RoutineId> stopping{id};
    for (auto& entry : entries_) {
        const bool hit = entry.id == id ||
                         std::find(stopping.begin(), stopping.end(), entry.parent) != stopping.end();
        if (!hit) continue;
        entry.stopped = true;
        if (entry.id != id) stopping.push_back(entry.id);
    }
    Compact();
}

void RoutineScheduler::StopAllOf(const Object* owner) {
    for (auto& entry : entries_)
        if (entry.ownerKey == owner) entry.stopped = true;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped && e.handle && !e.handle.done(); });
}

bool RoutineScheduler::OwnerGone(const Entry& entry) const {
    // The key is compared but not dereferenced; it tells a routine without an owner from one whose
    // owner's handle has become empty.
    if (entry.ownerKey == nullptr) return false;
    const Object* owner = entry.owner.object();
    return owner == nullptr || owner->destroyRequested();
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    // Tested before the wait itself, so a condition is not called in the frame that set it.
    if (clock_.frameCount() < wait.notBeforeFrame) return false;
    switch (wait.kind) {
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::Seconds:
        return (wait.mode == TimeMode::Scaled ? clock_.timePrecise() : clock_.unscaledTime()) >= wait.dueTime;
    case RoutineWait::Kind::Until:
        return !wait.until || wait.until();
    }
    return true;
}

// Resumes may nest, since a running routine can start another, hence a depth and not a flag.
// Exceptions do not leave handle.resume(): the promise stores them, and they are rethrown below
// just to log their text.
bool RoutineScheduler::Resume(Routine::Coro handle) {
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    if (!handle.done()) return true;
    if (auto error = handle.promise().exception) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("a routine stopped on an exception: " + std::string(e.what()));
        } catch (...) {
            Log::Error("a routine stopped on an unknown exception");
        }
    }
    return false;
}

void RoutineScheduler::RunDue() {
    // Taken once, so routines added during the pass lie beyond it. Indices stay valid through a
    // resume because Compact does nothing until the depth is back to 0.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped || !entries_[i].handle) continue;
        if (OwnerGone(entries_[i])) {
            entries_[i].stopped = true;
            continue;
        }
        if (!Ready(entries_[i])) continue;
        Routine::Coro handle = entries_[i].handle;
        if (!Resume(handle)) entries_[i].stopped = true; // entries_ may have grown: index again
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // A stopped routine may be the one now running, and destroying a coroutine that is not
    // suspended is undefined. The entries stay marked until a later call at depth 0.
    if (resumeDepth_ > 0) return;
    // The partition is stable because Stop needs parents ahead of their children.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
    for (auto it = dead; it != entries_.end(); ++it)
        if (it->handle) it->handle.destroy();
    entries_.erase(dead, entries_.end());
}

} // namespace engine
