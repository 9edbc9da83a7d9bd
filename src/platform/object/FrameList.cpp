/*
 * Keeps behaviours sorted by instance id while letting them join and leave during a pass.
 * Additions go to joining_ first, and Settle merges them into members_ once no pass is running.
 * Removals inside a pass leave null entries, so the indexes ForEach walks stay valid until the
 * outermost pass ends.
 */
#include "platform/object/FrameList.h"

#include <algorithm>

#include "platform/object/Behaviour.h"

namespace engine {

namespace {
bool Before(const auto& member, std::uint64_t order) { return member.order < order; }
} // namespace

void FrameList::Add(Behaviour& behaviour) {
    if (Contains(behaviour)) return;
    joining_.push_back(Member{behaviour.instanceId(), &behaviour});
    if (passDepth_ == 0) Settle();
}

void FrameList::Remove(Behaviour& behaviour) {
    const std::uint64_t order = behaviour.instanceId();
    // A behaviour removed and added again in one pass has a hole in members_ and an entry in
    // joining_, so the waiting entry is looked for first.
    auto joining = std::find_if(joining_.begin(), joining_.end(), [&](const Member& m) { return m.behaviour == &behaviour; });
    if (joining != joining_.end()) {
        joining_.erase(joining);
        return;
    }
    auto it = std::lower_bound(members_.begin(), members_.end(), order, Before<Member>);
    if (it == members_.end() || it->order != order) return;
    if (passDepth_ > 0) {
        it->behaviour = nullptr;
        holes_ = true;
    } else {
        members_.erase(it);
    }
}

bool FrameList::Contains(const Behaviour& behaviour) const {
    const std::uint64_t order = behaviour.instanceId();
    auto it = std::lower_bound(members_.begin(), members_.end(), order, Before<Member>);
    if (it != members_.end() && it->order == order && it->behaviour != nullptr) return true;
    return std::any_of(joining_.begin(), joining_.end(), [&](const Member& m) { return m.behaviour == &behaviour; });
}

void FrameList::Settle() {
    if (passDepth_ > 0) return;
    if (holes_) {
        members_.erase(std::remove_if(members_.begin(), members_.end(), [](const Member& m) { return m.behaviour == nullptr; }),
                       members_.end());
        holes_ = false;
    }
    if (joining_.empty()) return;
    for (const Member& member : joining_) {
        // With ids 3 and 9 in members_, a joining 5 lands before the 9, whatever order it arrived
        // in.
        auto it = std::lower_bound(members_.begin(), members_.end(), member.order, Before<Member>);
        members_.insert(it, member);
    }
    joining_.clear();
}

} // namespace engine
