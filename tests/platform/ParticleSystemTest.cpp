/*
 * Runs particle systems in a small world with a seeded random source and checks how many particles
 * live, where they fly and when a system counts as playing. The fixture installs the world and the
 * random source as engine services and attaches a ParticleWorld, so that world.Step moves the
 * systems on. StillSystem supplies settings with a fixed lifetime and no motion, and a test
 * changes the few it is about. Later tests turn to the list of enabled systems, to copies and to
 * effect objects made of several systems.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/particles/PlayEffect.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// A frame length that adds up exactly in binary, so "after 8 frames" is exactly 0.5 s.
constexpr float kFrame = 1.0f / 16.0f;

// A world with a seeded random source and its particle world.
class ParticleTest : public ::testing::Test {
protected:
    explicit ParticleTest(std::uint64_t seed = 5) : random(seed), scope_(Services()) {}

    EngineServices Services() {
        EngineServices services;
        services.world = &world;
        services.random = &random;
        return services;
    }

    // A system that keeps still: no gravity, no speed, a fixed lifetime.
    ParticleSystem& StillSystem(const char* name = "Effect", GameObject* parent = nullptr) {
        // With these values a burst lives 8 frames and a round lasts 16, the figures that many of
        // the tests below count with. Equal minimum and maximum leave nothing to chance.
        auto& system = world.CreateObject(name, parent).AddComponent<ParticleSystem>();
        system.gravity = glm::vec3(0.0f);
        system.speedMin = system.speedMax = 0.0f;
        system.lifetimeMin = system.lifetimeMax = 0.5f;
        system.burst = 10;
        system.rate = 0.0f;
        system.duration = 1.0f;
        return system;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }

    // The order matters: members are built from top to bottom and torn down in reverse. The
    // services hold pointers to world and random, so scope_ comes last and goes first, and the
    // particle world goes before the world it was made for.
    World world;
    Random random;
    ParticleWorld particles{world};

private:
    Engine::Scope scope_;
};

std::size_t Count(const ParticleSystem& system) {
    return system.particles().size();
}

} // namespace

// --- playing, lifetimes, rounds ------------------------------------------------------------------------

TEST_F(ParticleTest, ABurstPlaysForItsDurationAndItsParticlesLiveTheirLifetime) {
    ParticleSystem& system = StillSystem();
    system.colorStart = {1.0f, 1.0f, 0.0f, 1.0f};
    system.colorEnd = {1.0f, 0.0f, 0.0f, 0.0f};
    system.sizeMin = system.sizeMax = 0.2f;
    system.sizeEndScale = 2.0f;
    EXPECT_FALSE(system.isPlaying());

    system.Play();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(Count(system), 10u) << "the burst comes at once";

    Frames(4); // half of the particles' life
    ASSERT_EQ(Count(system), 10u);
    // Halfway through life each value stands midway: green goes from 1 to 0, alpha likewise, and
    // size from 0.2 to 0.2 * 2 = 0.4, which gives 0.3.
    EXPECT_FLOAT_EQ(system.particles()[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(system.particles()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(system.particles()[0].size, 0.3f);

    Frames(3); // 0.4375 s
    EXPECT_EQ(Count(system), 10u);
    Frames(1); // 0.5 s: the lifetime is over
    // A particle whose age equals its lifetime is already gone; the frame length is exact in
    // binary, so the boundary falls on this very frame.
    EXPECT_EQ(Count(system), 0u);
    EXPECT_TRUE(system.isPlaying()) << "still emitting until the duration is over";

    Frames(7); // 0.9375 s
    EXPECT_TRUE(system.isPlaying());
    Frames(1); // 1 s
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticleTest, ParticlesThatOutliveTheDurationKeepItPlaying) {
    ParticleSystem& system = StillSystem();
    system.duration = 0.25f;
    system.lifetimeMin = system.lifetimeMax = 1.0f;
    system.Play();
    Frames(8);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(Count(system), 10u);
    Frames(8);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, TheRateEmitsThatManyASecondUntilTheDurationIsOver) {
    ParticleSystem& system = StillSystem();
    system.burst = 0;
    system.rate = 16.0f;
    system.lifetimeMin = system.lifetimeMax = 10.0f;
    system.Play();
    EXPECT_EQ(Count(system), 0u);
    Frames(8);
    // 16 a second at 1/16 s a frame is one particle each frame, and the first comes only after a
    // frame has passed. The long lifetime keeps all of them alive to be counted.
    EXPECT_EQ(Count(system), 8u);
    Frames(8);
    EXPECT_EQ(Count(system), 16u);
    Frames(16);
    EXPECT_EQ(Count(system), 16u) << "nothing after the duration";

    // A low rate carries its fractions over: 3 a second for one second is 3.
    system.Stop();
    system.rate = 3.0f;
    system.Play();
    Frames(20);
    // Each frame adds 3/16 of a particle, and a whole one comes out as the sum reaches 1, 2 and 3,
    // the last on frame 16. The count is 3 and not 19 because Stop also removed the earlier 16.
    EXPECT_EQ(Count(system), 3u);
}

TEST_F(ParticleTest, ALoopStartsEveryRoundWithItsBurstAndPlaysOnBetweenThem) {
    ParticleSystem& system = StillSystem();
    system.loop = true;
    system.duration = 0.5f;
    system.burst = 5;
    system.lifetimeMin = system.lifetimeMax = 0.25f;
    system.Play();
    Frames(6); // 0.375 s: the first burst is gone
    EXPECT_EQ(Count(system), 0u);
    EXPECT_TRUE(system.isPlaying());
    Frames(2); // 0.5 s: the second round
    EXPECT_EQ(Count(system), 5u);
    Frames(40); // 3 s
    EXPECT_TRUE(system.isEmitting());
    // After 48 frames, or 3 s, the seventh round has just begun, so its own five particles are
    // alive and those of earlier rounds are gone.
    EXPECT_EQ(Count(system), 5u);

    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(Count(system), 0u);
    Frames(16);
    EXPECT_EQ(Count(system), 0u) << "a stopped loop stays stopped";
}

TEST_F(ParticleTest, PlayingAgainRestartsTheRoundAndTheCapHolds) {
    ParticleSystem& system = StillSystem();
    system.maxParticles = 25;
    system.Play();
    Frames(6);
    system.Play();
    EXPECT_EQ(Count(system), 20u) << "the living ones fly on, a new burst joins them";
    EXPECT_FLOAT_EQ(system.time(), 0.0f);
    system.Play();
    // 20 living and 10 new would be 30; the cap lets in 5. Emit is held to the same limit.
    EXPECT_EQ(Count(system), 25u);
    system.Emit(100);
    EXPECT_EQ(Count(system), 25u);
    Frames(15);
    EXPECT_TRUE(system.isPlaying()) << "the last Play's round lasts a full duration";
    Frames(1);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, PausingTheGameFreezesEveryEffect) {
    ParticleSystem& system = StillSystem();
    system.speedMin = system.speedMax = 4.0f;
    system.Play();
    Frames(2);
    // A copy, not a reference, because particles() shows the system's living list, which later
    // frames could change.
    const std::vector<Particle> before = system.particles();
    world.clock().setTimeScale(0.0f);
    Frames(30);
    ASSERT_EQ(Count(system), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(system.particles()[i].position, before[i].position);
        EXPECT_EQ(system.particles()[i].age, before[i].age);
    }
    world.clock().setTimeScale(1.0f);
    // Two frames before the pause and six after make up the 0.5 s lifetime; the 30 paused frames
    // add nothing.
    Frames(6);
    EXPECT_EQ(Count(system), 0u) << "the lifetime runs on from where it stood";
}

// --- where particles go ------------------------------------------------------------------------------

TEST_F(ParticleTest, EachShapeLaunchesParticlesItsOwnWay) {
    struct Case {
        EmitShape shape;
        float radius;
    };
    for (const Case c : {Case{EmitShape::Sphere, 0.0f}, Case{EmitShape::Hemisphere, 0.5f},
                         Case{EmitShape::Cone, 0.0f}, Case{EmitShape::Ring, 2.0f}}) {
        ParticleSystem& system = StillSystem("Shape");
        system.transform().setPosition({3.0f, 4.0f, 5.0f});
        system.shape = c.shape;
        system.radius = c.radius;
        system.coneAngle = 30.0f;
        system.speedMin = system.speedMax = 2.0f;
        system.burst = 200;
        system.Play();
        bool anyBelow = false;
        for (const Particle& p : system.particles()) {
            const glm::vec3 offset = p.position - glm::vec3(3.0f, 4.0f, 5.0f);
            // The speed is fixed at 2, so dividing by it gives a unit direction. No frame has run
            // since Play, so position and velocity are still those of the launch.
            const glm::vec3 direction = p.velocity / 2.0f;
            ASSERT_NEAR(glm::length(direction), 1.0f, 1e-4f) << static_cast<int>(c.shape);
            EXPECT_NEAR(glm::length(offset), c.radius, 1e-4f);
            // Tells the full sphere from the rest: among 200 launches some have to go clearly
            // downwards, while no hemisphere, cone or ring direction may. The -0.1 margin keeps a
            // ring's rounding around zero from counting.
            anyBelow = anyBelow || direction.y < -0.1f;
            switch (c.shape) {
            case EmitShape::Sphere:
                break;
            case EmitShape::Hemisphere:
                EXPECT_GE(direction.y, 0.0f);
                break;
            case EmitShape::Cone:
                // A direction within 30 degrees of straight up has a y of at least cos 30, about
                // 0.866.
                EXPECT_GE(direction.y, std::cos(glm::radians(30.0f)) - 1e-4f);
                break;
            case EmitShape::Ring:
                EXPECT_NEAR(direction.y, 0.0f, 1e-6f);
                EXPECT_NEAR(offset.y, 0.0f, 1e-6f);
                EXPECT_NEAR(glm::dot(glm::normalize(offset), direction), 1.0f, 1e-4f) << "outwards";
                break;
            }
        }
        EXPECT_EQ(anyBelow, c.shape == EmitShape::Sphere) << static_cast<int>(c.shape);
        world.Destroy(system.gameObject());
    }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesMoveWithIt) {
    ParticleSystem& inWorld = StillSystem("World");
    ParticleSystem& inLocal = StillSystem("Local");
    inLocal.worldSpace = false;
    for (ParticleSystem* system : {&inWorld, &inLocal}) {
        system->transform().setPosition({0.0f, 0.0f, 10.0f});
        system->Play();
        system->transform().setPosition({5.0f, 0.0f, 10.0f});
    }
    Frames(1);
    EXPECT_EQ(inWorld.particles()[0].position, glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(inLocal.particles()[0].position, glm::vec3(0.0f)) << "in the emitter's own space";
}

TEST_F(ParticleTest, GravityAndDragShapeTheFlight) {
    ParticleSystem& system = StillSystem();
    system.gravity = {0.0f, -8.0f, 0.0f};
    system.burst = 1;
    system.Play();
    Frames(2);
    const Particle& p = system.particles()[0];
    EXPECT_FLOAT_EQ(p.velocity.y, -1.0f);
    // Speed changes before position in each frame: -8 / 16 gives -0.5 after the first and -1 after
    // the second, and each new speed moves the particle for 1/16 s. Moving first would give only
    // -0.5 / 16.
    EXPECT_FLOAT_EQ(p.position.y, -0.5f / 16.0f - 1.0f / 16.0f);

    system.Stop();
    system.gravity = glm::vec3(0.0f);
    system.shape = EmitShape::Cone;
    // A cone with no opening sends everything straight up, so the whole speed is in y and the drag
    // can be read from it alone.
    system.coneAngle = 0.0f;
    system.speedMin = system.speedMax = 10.0f;
    system.drag = 4.0f; // a quarter of the speed goes each 1/16 s
    system.Play();
    Frames(1);
    EXPECT_NEAR(system.particles()[0].velocity.y, 7.5f, 1e-4f);
}

// --- the seeded source ---------------------------------------------------------------------------------

namespace {
// Builds a whole world for each call, so that what two runs have in common is the seed. Each
// particle gives three vectors, which is why 12 of them make 36.
std::vector<glm::vec3> Launches(std::uint64_t seed) {
    World world;
    Random random(seed);
    EngineServices services;
    services.world = &world;
    services.random = &random;
    Engine::Scope scope(services);
    ParticleWorld particles(world);
    auto& system = world.CreateObject("Effect").AddComponent<ParticleSystem>();
    system.burst = 12;
    system.radius = 1.0f;
    system.Play();
    std::vector<glm::vec3> values;
    for (const Particle& p : system.particles()) {
        values.push_back(p.position);
        values.push_back(p.velocity);
        values.push_back({p.lifetime, p.startSize, 0.0f});
    }
    return values;
}
} // namespace

TEST(ParticleSeedTest, TheSameSeedGivesTheSameParticlesAnotherSeedOthers) {
    const std::vector<glm::vec3> first = Launches(99);
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(Launches(99), first);
    EXPECT_NE(Launches(100), first);
    // Spread out, not all one value.
    EXPECT_NE(first[1], first[4]);
}

// --- switching off, the system list --------------------------------------------------------------------

TEST_F(ParticleTest, SwitchingOffStopsAndSwitchingOnDoesNotReplay) {
    ParticleSystem& onObject = StillSystem("Hidden");
    ParticleSystem& asComponent = StillSystem("Disabled");
    onObject.Play();
    asComponent.Play();
    onObject.gameObject().SetActive(false);
    asComponent.setEnabled(false);
    for (ParticleSystem* system : {&onObject, &asComponent}) {
        EXPECT_FALSE(system->isPlaying());
        EXPECT_EQ(Count(*system), 0u);
        system->Play();
        EXPECT_FALSE(system->isPlaying()) << "nothing would step it";
    }
    EXPECT_TRUE(particles.systems().empty());

    onObject.gameObject().SetActive(true);
    asComponent.setEnabled(true);
    EXPECT_EQ(particles.systems().size(), 2u);
    EXPECT_FALSE(onObject.isPlaying());

    // Setting the flag on an enabled system is not what starts it; the flag takes effect at the
    // next switching on, which is why the component goes off and on.
    asComponent.playOnEnable = true;
    asComponent.setEnabled(false);
    asComponent.setEnabled(true);
    EXPECT_TRUE(asComponent.isPlaying());
    EXPECT_EQ(particles.playingCount(), 1u);
}

TEST_F(ParticleTest, TheListHoldsTheEnabledSystemsAndLosesThemBySwapAndPop) {
    ParticleSystem& a = StillSystem("A");
    ParticleSystem& b = StillSystem("B");
    ParticleSystem& c = StillSystem("C");
    EXPECT_EQ(particles.systems(), (std::vector<ParticleSystem*>{&a, &b, &c}));

    a.gameObject().SetActive(false);
    // C, the last, moves into A's freed place, so the order is not kept: {A, B, C} becomes {C, B}.
    // Removing B from the end moves nothing, and A comes back at the end.
    EXPECT_EQ(particles.systems(), (std::vector<ParticleSystem*>{&c, &b}));
    world.Destroy(b.gameObject());
    Frames(1);
    EXPECT_EQ(particles.systems(), (std::vector<ParticleSystem*>{&c}));
    a.gameObject().SetActive(true);
    EXPECT_EQ(particles.systems(), (std::vector<ParticleSystem*>{&c, &a}));

    // Particles emitted by hand keep a system playing until they have lived their lifetime.
    c.Emit(3);
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(particles.playingCount(), 1u);
    Frames(8);
    EXPECT_FALSE(c.isPlaying());
}

TEST_F(ParticleTest, AParticleWorldMadeLaterTakesInTheSystemsAlreadyThere) {
    World other;
    GameObject& hidden = other.CreateObject("Hidden");
    hidden.SetActive(false);
    auto& shown = other.CreateObject("Shown").AddComponent<ParticleSystem>();
    other.CreateObject("Inside", &hidden).AddComponent<ParticleSystem>();
    {
        // The systems were made before their particle world, so they could not join it when
        // enabled; the new world has to gather them, leaving out the one under the inactive
        // parent.
        ParticleWorld late(other);
        EXPECT_EQ(late.systems(), (std::vector<ParticleSystem*>{&shown}));
        EXPECT_EQ(ParticleWorld::Find(other), &late);
    }
    EXPECT_EQ(ParticleWorld::Find(other), nullptr);
    // Gone with its particle world, the system still plays by hand and is torn down cleanly.
    shown.Play();
    EXPECT_TRUE(shown.isPlaying());
}

TEST_F(ParticleTest, ACopyCarriesTheSettingsButNotTheParticles) {
    ParticleSystem& original = StillSystem();
    original.burst = 7;
    original.colorStart = {0.2f, 0.4f, 0.6f, 1.0f};
    // The copy is taken while the original is in mid-burst, so there are living particles to be
    // left behind.
    original.Play();
    GameObject& copyObject = world.Instantiate(original.gameObject());
    auto* copy = copyObject.GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->burst, 7);
    EXPECT_EQ(copy->colorStart, original.colorStart);
    EXPECT_EQ(particles.systems().size(), 2u);
    copy->Play();
    EXPECT_EQ(Count(*copy), 7u);
}

// --- playing an effect object ----------------------------------------------------------------------------

TEST_F(ParticleTest, PlayEffectShowsTheEffectAndPlaysEverySystemInIt) {
    GameObject& effect = world.CreateObject("Effect");
    ParticleSystem& own = effect.AddComponent<ParticleSystem>();
    ParticleSystem& child = StillSystem("Child", &effect);
    ParticleSystem& grandchild = StillSystem("Grandchild", &child.gameObject());
    ParticleSystem& hiddenChild = StillSystem("HiddenChild", &effect);
    hiddenChild.gameObject().SetActive(false);
    effect.SetActive(false);

    // Own, child and grandchild make 3; the hidden child was switched off itself, and showing the
    // effect does not switch it on.
    EXPECT_EQ(PlayEffect(effect), 3);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(own.isPlaying() && child.isPlaying() && grandchild.isPlaying());
    EXPECT_FALSE(hiddenChild.isPlaying());

    StopEffect(effect);
    EXPECT_EQ(particles.playingCount(), 0u);
}
