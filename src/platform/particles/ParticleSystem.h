#pragma once

#include "platform/object/Component.h"

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

class ParticleWorld;
class Random;

// One particle of a system, in world space (or in the system's own space when it does not simulate in
// world space).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.2f;
    // What the renderer draws, brought up to date each step from the age.
    float size = 0.2f;
    glm::vec4 color{1.0f};
};

// Where new particles start and which way they fly, in the system's own space.
enum class EmitShape {
    Sphere,     // from the centre, in every direction
    Hemisphere, // from the centre, upwards (+y) and sideways
    Cone,       // from the centre, within coneAngle degrees of +y
    Ring,       // from a circle of `radius` in the x-z plane, outwards along it
};

// A burst or stream of small particles: sparkles, a crash's splinters, the ring of a continue. Play
// starts it from its beginning; it emits for `duration` seconds of game time (again and again while
// `loop`, with a burst at the start of every round): `burst` particles at once and `rate` a second, and
// then stops emitting. It is playing while it emits or any particle lives. Stop ends emission and clears
// the particles, as does switching it off. Its random draws come from the game's seeded source, so a
// seeded run emits the same particles.
//
// A plain component: while it is enabled on an active object it is registered with the ParticleWorld of
// its world, which steps every playing system once a frame on game time (paused with the game) and hands
// the list to the renderer. Headless it simulates just the same; nothing is drawn.
class ParticleSystem final : public Component {
public:
    ENGINE_CLONEABLE(ParticleSystem)

    ParticleSystem() = default;
    // A copy carries the configuration, not the particles or the registration.
    ParticleSystem(const ParticleSystem& other) = default;
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() override;

    float duration = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    int burst = 20;    // particles emitted at the start of each round
    float rate = 0.0f; // particles a second while it emits
    int maxParticles = 200;
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 2.0f, speedMax = 5.0f;
    float sizeMin = 0.1f, sizeMax = 0.3f;
    float sizeEndScale = 1.0f; // size at the end of a particle's life, relative to its start size
    EmitShape shape = EmitShape::Sphere;
    float radius = 0.0f;     // the ring's radius; for the other shapes particles start this far out
    float coneAngle = 25.0f; // degrees, for EmitShape::Cone
    glm::vec3 gravity{0.0f, -9.8f, 0.0f};
    float drag = 0.0f; // share of the speed lost per second
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    bool worldSpace = true; // particles stay where they were emitted when the object moves

    // Starts from the beginning (particles still alive fly on). Does nothing on a system that is switched
    // off or whose object is inactive: nothing would step it.
    void Play();
    void Stop();
    bool isPlaying() const { return live_.emitting || !live_.particles.empty(); }
    bool isEmitting() const { return live_.emitting; }
    // Seconds into the current round of emission.
    float time() const { return live_.playTime; }
    // Emits this many particles now (up to maxParticles), whether or not it is playing.
    void Emit(int count);
    const std::vector<Particle>& particles() const { return live_.particles; }
    // One step of the simulation: particles age, move and die, then emission for the step. The
    // ParticleWorld calls it each frame with the frame's game time.
    void Simulate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;
    void EmitOne(Random* random);
    void StepParticles(float deltaSeconds);
    void StepEmission(float deltaSeconds);

    // What the system is doing now. A copy of a system starts idle and unregistered: copying this part
    // gives a fresh one, so the configuration above copies by itself.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;

        std::vector<Particle> particles;
        float playTime = 0.0f;
        float emitCarry = 0.0f;
        bool emitting = false;
        // The particle world this system is registered with, and its place in that world's list.
        ParticleWorld* world = nullptr;
        std::size_t listIndex = 0;
    };
    Live live_;
};

} // namespace engine
