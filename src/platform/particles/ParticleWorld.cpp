/*
 * Keeps an unordered list of raw pointers to enabled particle systems and steps the playing ones
 * at the start of each frame. Each system stores its world and its index in the list, so leaving
 * takes constant time; list and index must change together.
 */
#include "platform/particles/ParticleWorld.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"

namespace engine {

ParticleWorld::ParticleWorld(World& world) : world_(&world) {
    world.AddSystem(*this);
    // Take in what the scene already holds; what comes later joins when it is enabled.
    for (const GameObject* root : world.roots())
        for (ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>())
            if (system->isActiveAndEnabled() && system->live_.world == nullptr) Register(*system);
}

ParticleWorld::~ParticleWorld() {
    world_->RemoveSystem(*this);
    // Systems can outlive this object. With the pointer cleared, their OnDisable and destructor
    // skip Unregister instead of calling into a destroyed world.
    for (ParticleSystem* system : systems_)
        system->live_.world = nullptr;
}

ParticleWorld* ParticleWorld::Find(const World& world) {
    return world.FindSystem<ParticleWorld>();
}

std::size_t ParticleWorld::playingCount() const {
    std::size_t playing = 0;
    for (const ParticleSystem* system : systems_)
        if (system->isPlaying()) ++playing;
    return playing;
}

void ParticleWorld::BeginFrame(World& world) {
    const float seconds = world.clock().deltaTime();
    if (!(seconds > 0.0f)) return; // paused: every effect holds still
    for (ParticleSystem* system : systems_)
        if (system->isPlaying()) system->Simulate(seconds);
}

void ParticleWorld::Register(ParticleSystem& system) {
    system.live_.world = this;
    system.live_.listIndex = systems_.size();
    systems_.push_back(&system);
}

void ParticleWorld::Unregister(ParticleSystem& system) {
    const std::size_t index = system.live_.listIndex;
    if (system.live_.world != this || index >= systems_.size() || systems_[index] != &system) return;
    ParticleSystem* last = systems_.back();
    // The last entry fills the gap and learns its new index: removing A from A, B, C leaves C, B
    // with C at 0. Removing the last entry itself just pops it.
    systems_[index] = last;
    last->live_.listIndex = index;
    systems_.pop_back();
    system.live_.world = nullptr;
}

} // namespace engine
