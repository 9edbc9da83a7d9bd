/*
 * Runs behaviour methods after a delay, from one heap per time mode with the earliest call in
 * front. Schedule stamps a call with the current epochs of its owner and name; Cancel and
 * CancelAll move an epoch on and leave the heap alone, so RunDue sorts out stale calls through
 * Current as they surface. The pending counts are kept apart from the heaps, and IsPending reads
 * nothing else, so a change to one must keep the other in step.
 */
#include "platform/time/InvokeScheduler.h"

#include <algorithm>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/time/GameClock.h"

namespace engine {

// The standard heap functions keep the largest element in front, so the order is reversed here.
// Equal due times fall back to the sequence number, which keeps scheduling order.
bool InvokeScheduler::Later(const Call& a, const Call& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.sequence > b.sequence;
}

void InvokeScheduler::Push(Call call) {
    std::vector<Call>& heap = HeapOf(call.mode);
    heap.push_back(std::move(call));
    std::push_heap(heap.begin(), heap.end(), Later);
}

// Inside a fixed step timePrecise reads that step's time, so a scaled delay given there counts
// from the step.
double InvokeScheduler::Now(TimeMode mode) const {
    return mode == TimeMode::Scaled ? clock_.timePrecise() : clock_.unscaledTime();
}

void InvokeScheduler::Schedule(Behaviour& owner, std::string_view name, const MethodTable::Method& method,
                               float delay, float repeat, TimeMode mode) {
    OwnerState& state = owners_[&owner];
    NameState& named = state.names[std::string(name)];
    ++state.pending;
    ++named.pending;
    // A negative delay counts as 0. The call keeps only a pointer to the method, which must
    // outlive it.
    Push(Call{Now(mode) + std::max(delay, 0.0f), nextSequence_++, repeat, mode, Handle<Object>(&owner), &owner,
              std::string(name), &method, state.epoch, named.epoch});
}

InvokeScheduler::OwnerState* InvokeScheduler::Current(const Call& call) {
    if (call.owner.expired()) return nullptr; // a destroyed behaviour; its state went with CancelAll
    auto it = owners_.find(call.ownerKey);
    if (it == owners_.end() || it->second.epoch != call.ownerEpoch) return nullptr;
    auto named = it->second.names.find(call.name);
    if (named == it->second.names.end() || named->second.epoch != call.nameEpoch) return nullptr;
    return &it->second;
}

void InvokeScheduler::Finished(OwnerState& owner, const Call& call) {
    auto named = owner.names.find(call.name);
    if (named != owner.names.end() && --named->second.pending <= 0) named->second.pending = 0;
    if (--owner.pending <= 0) owner.pending = 0;
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    auto it = owners_.find(&owner);
    if (it == owners_.end()) return;
    auto named = it->second.names.find(std::string(name));
    if (named == it->second.names.end()) return;
    it->second.pending -= named->second.pending;
    named->second.pending = 0;
    // The entry stays in the map: erased and then scheduled anew, the name would restart at epoch
    // 0, and old calls stamped 0 would look current again.
    ++named->second.epoch;
}

void InvokeScheduler::CancelAll(const Behaviour& owner) {
    auto it = owners_.find(&owner);
    if (it == owners_.end()) return;
    ++it->second.epoch;
    it->second.pending = 0;
    for (auto& [name, named] : it->second.names) named.pending = 0;
}

void InvokeScheduler::Forget(const Behaviour& owner) { owners_.erase(&owner); }

bool InvokeScheduler::IsPending(const Behaviour& owner, std::string_view name) const {
    auto it = owners_.find(&owner);
    if (it == owners_.end()) return false;
    auto named = it->second.names.find(std::string(name));
    return named != it->second.names.end() && named->second.pending > 0;
}

bool InvokeScheduler::IsPending(const Behaviour& owner) const {
    auto it = owners_.find(&owner);
    return it != owners_.end() && it->second.pending > 0;
}

void InvokeScheduler::RunDue() {
    RunDue(TimeMode::Scaled);
    RunDue(TimeMode::Unscaled);
}

void InvokeScheduler::RunDue(TimeMode mode) {
    const double now = Now(mode);
    const std::uint64_t passStart = nextSequence_;
    std::vector<Call> nextPass;
    std::vector<Call>& heap = HeapOf(mode);
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        Call call = std::move(heap.back());
        heap.pop_back();
        OwnerState* state = Current(call);
        if (state == nullptr) continue; // cancelled, or its owner is gone
        if (call.sequence >= passStart) { // scheduled during this pass: it waits for the next one
            nextPass.push_back(std::move(call));
            continue;
        }
        auto* owner = static_cast<Behaviour*>(call.owner.get());
        if (owner->destroyRequested()) continue;
        if (!owner->gameObject().activeInHierarchy()) { // hidden meanwhile: the call (and its repeats) end
            Finished(*state, call);
            continue;
        }
        const MethodTable::Method* method = call.method;
        if (call.repeat > 0.0f) {
            Call again = call;
            // Counted from the due time, not from now, so repeats do not drift: due at 1.0 with
            // repeat 0.5 and run at 1.2, the next is due at 1.5. It fires at most once a pass, so
            // after a long frame it catches up pass by pass.
            again.due += call.repeat;
            again.sequence = nextSequence_++;
            nextPass.push_back(std::move(again));
        } else {
            // Counted off before the method runs, so a one-shot call is no longer pending inside
            // its own method, while a repeating one still is.
            Finished(*state, call);
        }
        (*method)(*owner, MethodArg{}); // may schedule, cancel or destroy: nothing above is used after it
    }
    // A method run later in the pass may have cancelled a call held here, so each is checked again
    // before it goes back to the heap.
    for (auto& call : nextPass)
        if (Current(call) != nullptr) Push(std::move(call));
}

} // namespace engine
