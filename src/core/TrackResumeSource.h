#pragma once

#include <string>

#include <glm/vec4.hpp>

// What the hub asks of the track when it saves where the next run resumes. The track controller
// implements it and registers itself in Modules::trackResumeSource.
class TrackResumeSource {
public:
    // x = scene index, y = sequence slot, z = position of the first piece, w = ground height under the
    // runner. Computing it may rewrite the code queue, so the hub asks for the queue afterwards.
    virtual glm::vec4 GetResumePoint() = 0;
    // The queue of piece codes the next placements should reproduce, as the track writes it.
    virtual std::string GetCodeQueue() const = 0;

protected:
    ~TrackResumeSource() = default;
};
