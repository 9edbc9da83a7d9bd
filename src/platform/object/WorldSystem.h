#pragma once

namespace engine {

class World;

// A subsystem the frame loop drives: input and network polling at the start of a frame, the physics
// step inside each fixed step, drawing at the end of the frame.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}
    // After the per-step calls of every behaviour; physics steps and reports contacts here.
    virtual void FixedStep(World&, float) {}
    virtual void EndFrame(World&) {}
};

} // namespace engine
