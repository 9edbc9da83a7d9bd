#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object/Handle.h"
#include "platform/object/MethodTable.h"

namespace engine {

class Behaviour;
class GameClock;

// Deferred calls of behaviour methods by name, due on game time. Calls due in the same pass fire in
// order of due time, then in the order they were scheduled.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const GameClock& clock) : clock_(clock) {}

    void Schedule(Behaviour& owner, std::string_view name, const MethodTable::Method& method, float delay,
                  float repeat);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view name) const;
    bool IsPending(const Behaviour& owner) const;
    std::size_t pendingCount() const { return heap_.size(); }

    // Fires every call that is due. Calls scheduled while firing wait for the next pass.
    void RunDue();

private:
    struct Call {
        double due;
        std::uint64_t sequence;
        float repeat; // <= 0: once
        Handle<Object> owner;
        const Behaviour* ownerKey;
        std::string name;
        const MethodTable::Method* method;
        bool cancelled = false;
    };
    using CallPtr = std::shared_ptr<Call>;
    static bool Later(const CallPtr& a, const CallPtr& b);
    void Push(CallPtr call);
    void Forget(const Call& call);

    const GameClock& clock_;
    std::vector<CallPtr> heap_;
    std::unordered_map<const Behaviour*, std::vector<CallPtr>> byOwner_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace engine
