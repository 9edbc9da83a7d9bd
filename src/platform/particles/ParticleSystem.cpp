/*
 * Emits, moves and retires the particles of one effect. Play resets the round and emits its burst;
 * Simulate then ages and moves what lives before adding what the rate and any new round owe. Both
 * paths create particles through Emit, which applies maxParticles. The state is in live_, whose
 * emitCarry keeps the fraction of a particle owed between steps. Enabling registers with the
 * ParticleWorld of the object's world if there is one; disabling clears the effect and leaves that
 * list.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <mutex>

namespace engine {

namespace {

// The game's seeded source; without one (a bare test world) every draw takes the middle of its range,
// which is still the same every run.
Random* Draws() {
    Random* random = Engine::services().random;
    if (random == nullptr) {
        static std::once_flag told;
        std::call_once(
            told, [] { Log::Info("particles: no random source is installed; they draw mid-range values"); });
    }
    return random;
}

// The bounds may come in either order. With no source, 2 and 5 give 3.5.
float Draw(Random* random, float a, float b) {
    if (random == nullptr) return 0.5f * (a + b);
    return random->Range(std::min(a, b), std::max(a, b));
}

// A unit direction in the shape's own space, and where on the shape the particle starts.
struct Launch {
    glm::vec3 direction;
    glm::vec3 offset;
};

Launch DrawLaunch(Random* random, EmitShape shape, float radius, float coneDegrees) {
    const float phi = Draw(random, 0.0f, glm::two_pi<float>());
    float y = 0.0f;
    switch (shape) {
    case EmitShape::Ring: {
        const glm::vec3 outwards{std::cos(phi), 0.0f, std::sin(phi)};
        return {outwards, outwards * radius};
    }
    case EmitShape::Sphere:
        y = Draw(random, -1.0f, 1.0f);
        break;
    case EmitShape::Hemisphere:
        y = Draw(random, 0.0f, 1.0f);
        break;
    case EmitShape::Cone:
        // The height runs from the cosine of the angle up to 1: 60 degrees gives y from 0.5 to 1,
        // and 180 covers the whole sphere.
        y = Draw(random, std::cos(glm::radians(std::clamp(coneDegrees, 0.0f, 180.0f))), 1.0f);
        break;
    }
    // Uniform over the sphere's (or cap's) surface: y uniform, the rest spread on the circle at that height.
    const float across = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const glm::vec3 direction{across * std::cos(phi), y, across * std::sin(phi)};
    return {direction, direction * radius};
}

} // namespace

ParticleSystem::~ParticleSystem() {
    if (live_.world != nullptr) live_.world->Unregister(*this);
}

void ParticleSystem::Play() {
    if (!attached() || !isActiveAndEnabled()) return;
    live_.emitting = true;
    live_.playTime = 0.0f;
    live_.emitCarry = 0.0f;
    Emit(burst);
    // A round of no length is its burst alone.
    if (duration <= 0.0f) live_.emitting = false;
}

void ParticleSystem::Stop() {
    live_.emitting = false;
    live_.playTime = 0.0f;
    live_.emitCarry = 0.0f;
    live_.particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!attached() || count <= 0) return;
    // Living particles count against the limit: with 190 alive and a maxParticles of 200, a burst
    // of 20 adds 10 and the rest is dropped.
    const int room = std::max(0, maxParticles - static_cast<int>(live_.particles.size()));
    count = std::min(count, room);
    if (count == 0) return;
    Random* random = Draws();
    live_.particles.reserve(live_.particles.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        EmitOne(random);
}

void ParticleSystem::EmitOne(Random* random) {
    // A fixed order of draws, so a seeded source gives the same particles.
    const Launch launch = DrawLaunch(random, shape, radius, coneAngle);
    const float speed = Draw(random, speedMin, speedMax);
    Particle particle;
    particle.lifetime = std::max(Draw(random, lifetimeMin, lifetimeMax), 0.0f);
    particle.startSize = Draw(random, sizeMin, sizeMax);
    particle.size = particle.startSize;
    particle.color = colorStart;
    // World-space particles take the object's pose once, here. Position and rotation apply to
    // them, scale does not.
    if (worldSpace) {
        const glm::quat rotation = transform().rotation();
        particle.position = transform().position() + rotation * launch.offset;
        particle.velocity = rotation * (launch.direction * speed);
    } else {
        particle.position = launch.offset;
        particle.velocity = launch.direction * speed;
    }
    live_.particles.push_back(particle);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (!(deltaSeconds > 0.0f)) return;
    // Existing particles move first, so one emitted in this step keeps age 0 until the next.
    StepParticles(deltaSeconds);
    if (live_.emitting) StepEmission(deltaSeconds);
}

void ParticleSystem::StepParticles(float deltaSeconds) {
    // Clamped so that strong drag stops a particle instead of reversing it: drag 2 over 0.6 s
    // would otherwise give -0.2.
    const float keep = std::max(0.0f, 1.0f - drag * deltaSeconds);
    for (std::size_t i = 0; i < live_.particles.size();) {
        Particle& p = live_.particles[i];
        p.age += deltaSeconds;
        if (p.age >= p.lifetime) {
            // Order does not matter to the drawing: the last one takes the dead one's place.
            p = live_.particles.back();
            live_.particles.pop_back();
            // The index stays put, because the particle moved into this slot has not been stepped
            // yet.
            continue;
        }
        p.velocity = (p.velocity + gravity * deltaSeconds) * keep;
        p.position += p.velocity * deltaSeconds;
        const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        p.color = colorStart + (colorEnd - colorStart) * t;
        p.size = p.startSize * (1.0f + (sizeEndScale - 1.0f) * t);
        ++i;
    }
}

// Splits the step where a round ends: with duration 1, playTime 0.9 and 0.3 s to cover, 0.1 s
// finishes this round and, when looping, 0.2 s runs in the next.
void ParticleSystem::StepEmission(float deltaSeconds) {
    float remaining = deltaSeconds;
    while (live_.emitting && remaining > 0.0f) {
        const float untilEnd = std::max(duration - live_.playTime, 0.0f);
        const bool reachesEnd = remaining >= untilEnd;
        const float step = reachesEnd ? untilEnd : remaining;
        // At rate 10 a step of 0.25 s adds 2.5: two particles go out and 0.5 waits. The whole part
        // is taken off even when Emit has no room, so no backlog builds up.
        live_.emitCarry += std::max(rate, 0.0f) * step;
        if (live_.emitCarry >= 1.0f) {
            const float whole = std::floor(live_.emitCarry);
            live_.emitCarry -= whole;
            Emit(static_cast<int>(whole));
        }
        remaining -= step;
        if (!reachesEnd) {
            live_.playTime += step;
        } else if (loop && duration > 0.0f) {
            // The next round starts with its own burst.
            live_.playTime = 0.0f;
            Emit(burst);
        } else {
            live_.playTime = duration;
            live_.emitting = false;
        }
    }
}

void ParticleSystem::OnEnable() {
    // The ParticleWorld constructor may have registered this system already; a second entry would
    // have it stepped twice a frame.
    if (live_.world == nullptr)
        if (ParticleWorld* particles = ParticleWorld::Find(world())) particles->Register(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    if (live_.world != nullptr) live_.world->Unregister(*this);
}

} // namespace engine
