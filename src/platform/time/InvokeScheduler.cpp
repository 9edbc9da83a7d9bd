#include "platform/time/InvokeScheduler.h"

#include <algorithm>

#include "platform/object/Behaviour.h"
#include "platform/time/GameClock.h"

namespace engine {

bool InvokeScheduler::Later(const CallPtr& a, const CallPtr& b) {
    if (a->due != b->due) return a->due > b->due;
    return a->sequence > b->sequence;
}

void InvokeScheduler::Push(CallPtr call) {
    heap_.push_back(std::move(call));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void InvokeScheduler::Schedule(Behaviour& owner, std::string_view name, const MethodTable::Method& method,
                               float delay, float repeat) {
    auto call = std::make_shared<Call>(Call{clock_.timePrecise() + std::max(delay, 0.0f), nextSequence_++, repeat,
                                            Handle<Object>(&owner), &owner, std::string(name), &method});
    byOwner_[&owner].push_back(call);
    Push(std::move(call));
}

void InvokeScheduler::Forget(const Call& call) {
    auto it = byOwner_.find(call.ownerKey);
    if (it == byOwner_.end()) return;
    auto& calls = it->second;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [&](const CallPtr& c) { return c.get() == &call; }),
                calls.end());
    if (calls.empty()) byOwner_.erase(it);
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    auto& calls = it->second;
    for (auto& call : calls)
        if (call->name == name) call->cancelled = true;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const CallPtr& c) { return c->cancelled; }),
                calls.end());
    if (calls.empty()) byOwner_.erase(it);
}

void InvokeScheduler::CancelAll(const Behaviour& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    for (auto& call : it->second) call->cancelled = true;
    byOwner_.erase(it);
}

bool InvokeScheduler::IsPending(const Behaviour& owner, std::string_view name) const {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const CallPtr& c) { return c->name == name; });
}

bool InvokeScheduler::IsPending(const Behaviour& owner) const { return byOwner_.count(&owner) > 0; }

void InvokeScheduler::RunDue() {
    const double now = clock_.timePrecise();
    const std::uint64_t passStart = nextSequence_;
    std::vector<CallPtr> repeatLater;
    while (!heap_.empty() && heap_.front()->due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        CallPtr call = std::move(heap_.back());
        heap_.pop_back();
        if (call->cancelled) continue;
        if (call->sequence >= passStart) { // scheduled during this pass: next pass
            repeatLater.push_back(std::move(call));
            continue;
        }
        auto* owner = static_cast<Behaviour*>(call->owner.get());
        if (owner == nullptr || owner->destroyRequested()) {
            if (owner == nullptr) {
                call->cancelled = true;
            } else {
                Forget(*call);
            }
            continue;
        }
        if (call->repeat > 0.0f) {
            call->due += call->repeat;
            call->sequence = nextSequence_++;
            repeatLater.push_back(call);
        } else {
            Forget(*call);
        }
        (*call->method)(*owner, MethodArg{});
    }
    for (auto& call : repeatLater)
        if (!call->cancelled) Push(std::move(call));
}

} // namespace engine
