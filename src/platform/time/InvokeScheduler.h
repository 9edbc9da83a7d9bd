#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object/Handle.h"
#include "platform/object/MethodTable.h"
#include "platform/time/TimeMode.h"

namespace engine {

class Behaviour;
class GameClock;

// Deferred calls of behaviour methods by name, due on game time (or on unscaled time). Calls due in the
// same pass fire in order of due time, then in the order they were scheduled. A call that comes due while
// its behaviour's object is inactive is dropped; a repeating one ends there.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const GameClock& clock) : clock_(clock) {}

    void Schedule(Behaviour& owner, std::string_view name, const MethodTable::Method& method, float delay,
                  float repeat, TimeMode mode = TimeMode::Scaled);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    // Drops every trace of a behaviour that is being destroyed.
    void Forget(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view name) const;
    bool IsPending(const Behaviour& owner) const;
    std::size_t pendingCount() const { return heaps_[0].size() + heaps_[1].size(); }

    // Fires every call that is due. Calls scheduled while firing wait for the next pass.
    void RunDue();

private:
    // Cancelling bumps an epoch instead of searching the heap: a call whose epochs are stale is dropped
    // when it comes due. Counts answer "is it pending?" without a search.
    struct NameState {
        std::uint64_t epoch = 0;
        int pending = 0;
    };
    struct OwnerState {
        std::uint64_t epoch = 0;
        int pending = 0;
        std::unordered_map<std::string, NameState> names;
    };
    struct Call {
        double due;
        std::uint64_t sequence;
        float repeat; // <= 0: once
        TimeMode mode;
        Handle<Object> owner;
        const Behaviour* ownerKey;
        std::string name;
        const MethodTable::Method* method;
        std::uint64_t ownerEpoch;
        std::uint64_t nameEpoch;
    };
    static bool Later(const Call& a, const Call& b);
    void Push(Call call);
    std::vector<Call>& HeapOf(TimeMode mode) { return heaps_[mode == TimeMode::Scaled ? 0 : 1]; }
    double Now(TimeMode mode) const;
    void RunDue(TimeMode mode);
    // The owner's state when the call is still current, else nullptr.
    OwnerState* Current(const Call& call);
    void Finished(OwnerState& owner, const Call& call);

    const GameClock& clock_;
    std::vector<Call> heaps_[2]; // game time, unscaled time
    std::unordered_map<const Behaviour*, OwnerState> owners_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace engine
