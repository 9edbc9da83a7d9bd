#pragma once

#include "platform/object/WorldSystem.h"

#include <cstddef>
#include <vector>

namespace engine {

class ParticleSystem;
class World;

// The particle systems of one World. Construct it after the World (it adds itself to the World's systems
// and takes in the systems already enabled there) and destroy it before the World.
//
// A ParticleSystem joins the list when it is enabled on an active object and leaves it when it is
// switched off (swap and pop: the order of the list is not meaningful). At the start of every frame each
// playing system of the list advances by the frame's game time, so the drawing at the end of the frame
// sees this frame's particles, and at time scale 0 every effect holds still.
class ParticleWorld final : public WorldSystem {
public:
    explicit ParticleWorld(World& world);
    ~ParticleWorld() override;
    ParticleWorld(const ParticleWorld&) = delete;
    ParticleWorld& operator=(const ParticleWorld&) = delete;

    // The particle world added to this World, or null.
    static ParticleWorld* Find(const World& world);

    World& world() const { return *world_; }
    // Every registered system, playing or not: what the renderer draws from.
    const std::vector<ParticleSystem*>& systems() const { return systems_; }
    std::size_t playingCount() const;

    void BeginFrame(World& world) override;

private:
    friend class ParticleSystem;
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);

    World* world_;
    std::vector<ParticleSystem*> systems_;
};

} // namespace engine
