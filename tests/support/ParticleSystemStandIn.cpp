// Linked into the tests only while the library has no particle simulation of its own (see
// CMakeLists.txt): a system that is playing from Play until Stop, with no particles. The pick-up tests
// need no more than that to tell a busy pool object from an idle one.
#include "platform/particles/ParticleSystem.h"

namespace engine {

void ParticleSystem::Play() {
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    emitting_ = true;
}
void ParticleSystem::Stop() {
    emitting_ = false;
    particles_.clear();
}
bool ParticleSystem::isPlaying() const { return emitting_; }
void ParticleSystem::Emit(int) {}
void ParticleSystem::Simulate(float) {}
void ParticleSystem::OnEnable() {}
void ParticleSystem::OnDisable() {}

} // namespace engine
