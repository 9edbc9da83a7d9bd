#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The enabled behaviours that override one per-frame call, in the order they were created (so a
// behaviour switched off and on keeps its place). Joining and leaving during a pass take effect at the
// next pass; a pass visits nothing else, however many parked behaviours the world holds.
class FrameList {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    bool Contains(const Behaviour& behaviour) const;
    std::size_t size() const { return members_.size() + joining_.size(); }

    // Calls `call` on each member; members that leave meanwhile are skipped, ones that join wait.
    template <class Call> void ForEach(Call&& call) {
        Settle();
        ++passDepth_;
        const std::size_t count = members_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Behaviour* behaviour = members_[i].behaviour) call(*behaviour);
        --passDepth_;
        Settle();
    }

private:
    struct Member {
        std::uint64_t order; // the behaviour's instance id
        Behaviour* behaviour; // null once it left during a pass
    };
    void Settle();

    std::vector<Member> members_; // sorted by order
    std::vector<Member> joining_;
    int passDepth_ = 0;
    bool holes_ = false;
};

} // namespace engine
