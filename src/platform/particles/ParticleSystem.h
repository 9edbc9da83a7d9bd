#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"

namespace engine {

// One particle of a system, in the system's own space (or in world space when the system simulates in
// world space).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    glm::vec4 color{1.0f};
};

// A burst or stream of small particles: sparkles, a crash's splinters, the ring of a continue. Play
// starts it from its beginning; it plays for `duration` seconds of game time (and on while `loop`),
// emitting `burst` particles at once and `rate` a second, then stops emitting; it is playing while it
// emits or any particle lives. Stop ends emission and clears the particles. Its random draws come from
// the game's seeded source, so a seeded run emits the same particles.
//
// A plain component: it registers with the particle system of its world (which steps every playing
// system once a frame and hands them to the renderer) while it is enabled on an active object. Headless
// it simulates just the same; nothing is drawn.
class ParticleSystem final : public Component {
public:
    ENGINE_CLONEABLE(ParticleSystem)

    float duration = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    int burst = 20;            // particles emitted at once when it starts playing
    float rate = 0.0f;         // particles a second while it emits
    int maxParticles = 200;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 2.0f, speedMax = 5.0f;
    float sizeMin = 0.1f, sizeMax = 0.3f;
    glm::vec3 gravity{0.0f, -9.8f, 0.0f};
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    bool worldSpace = true; // particles stay where they were emitted when the object moves

    void Play();
    void Stop();
    bool isPlaying() const;
    // Emits this many particles now, whether or not it is playing.
    void Emit(int count);
    const std::vector<Particle>& particles() const { return particles_; }
    // One step of the simulation (the particle system of the world calls it each frame).
    void Simulate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Particle> particles_;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool emitting_ = false;
};

} // namespace engine
