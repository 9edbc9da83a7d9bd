/*
 * Builds the particle effects and the pick-up pools in a test world, starts them, moves the clock
 * on and checks which systems still play. Effects from the Build functions are started through
 * engine::PlayEffect, while pooled bursts are started through the PlayParticle on them, either
 * directly or by a HighItemsController that holds the pools. Where time matters the order is
 * build, play, advance the TestWorld, then ask. Modules::audioSource is global: the test that
 * fills it clears it at its end, because the source belongs to that test's own world.
 */
#include "core/Modules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/PlayEffect.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/PlayParticle.h"
#include "scenes/effects/ParticleEffects.h"
#include "TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Makes a silent clip that has a name and a real length. Each call returns a new object, so the
// pool test can tell the coin sound from the item sound by comparing pointers.
std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(2205, 0); // 0.1 s
    return clip;
}

std::vector<engine::ParticleSystem*> Systems(const engine::GameObject& effect) {
    return effect.GetComponentsInChildren<engine::ParticleSystem>(true);
}

// One playing system is enough for true. An effect without systems gives false, so a false result
// alone does not prove that there was something to play.
bool AnyPlaying(const engine::GameObject& effect) {
    for (const engine::ParticleSystem* system : Systems(effect))
        if (system->isPlaying()) return true;
    return false;
}

// Google Test makes a new fixture for every test, so each test starts with a TestWorld of its own.
// Globals in Modules are not part of that and carry over unless a test resets them.
class EffectsTest : public ::testing::Test {
protected:
    TestWorld test;
    // Refers into the member above, so the two must stay in this order: members are initialised as
    // declared.
    engine::World& world = test.world();
};

} // namespace

// --- every effect: idle when built, plays when asked, ends by itself ---------------------------------------

TEST_F(EffectsTest, EveryEffectWaitsToBePlayedAndThenEndsByItself) {
    // The builders are wrapped in lambdas so that each effect is built only when its turn comes.
    // Their return type is spelled out because a deduced one would drop the reference and return a
    // copy.
    const std::vector<std::pair<const char*, std::function<engine::GameObject&()>>> effects{
        {"reveal sparkle", [&]() -> engine::GameObject& { return tolvane::BuildRevealSparkle(world); }},
        {"coin burst", [&]() -> engine::GameObject& { return tolvane::BuildCoinBurst(world, nullptr); }},
        {"item burst", [&]() -> engine::GameObject& { return tolvane::BuildItemBurst(world, nullptr); }},
        {"continue ring", [&]() -> engine::GameObject& { return tolvane::BuildRebornRing(world); }},
        {"board splinters", [&]() -> engine::GameObject& { return tolvane::BuildSkisSplinters(world); }},
    };
    for (const auto& [name, build] : effects) {
        engine::GameObject& effect = build();
        // A few frames pass before the check, so a system that starts by itself on an early update
        // is caught too.
        test.Frames(3);
        EXPECT_FALSE(AnyPlaying(effect)) << name << " plays before it is asked to";
        ASSERT_FALSE(Systems(effect).empty()) << name;

        // The returned count must match all systems found in the effect, so one that was left
        // unstarted shows up as a difference.
        EXPECT_EQ(engine::PlayEffect(effect), static_cast<int>(Systems(effect).size())) << name;
        std::size_t particles = 0;
        for (const engine::ParticleSystem* system : Systems(effect)) {
            EXPECT_FALSE(system->loop) << name;
            particles += system->particles().size();
        }
        // No frame has run since the start, so these particles must have been emitted by the start
        // itself. The sum over all systems counts, not each one alone.
        EXPECT_GE(particles, 10u) << name;
        test.Seconds(0.2);
        EXPECT_TRUE(AnyPlaying(effect)) << name << " is over too soon to be seen";
        // Together with the 0.2 s above this makes 2.0 s since the effect was started.
        test.Seconds(1.8);
        EXPECT_FALSE(AnyPlaying(effect)) << name << " still plays after two seconds";
    }
}

TEST_F(EffectsTest, TheContinueRingSweepsOutAlongTheGroundAndTheSplintersFlyAheadAndFall) {
    engine::GameObject& ring = tolvane::BuildRebornRing(world);
    engine::GameObject& splinters = tolvane::BuildSkisSplinters(world);
    engine::PlayEffect(ring);
    engine::PlayEffect(splinters);

    const engine::ParticleSystem& wave = *ring.FindChild("Ring")->GetComponent<engine::ParticleSystem>();
    for (const engine::Particle& p : wave.particles()) {
        EXPECT_NEAR(p.velocity.y, 0.0f, 1e-4f);
        // The dot product on the ground plane is positive when a particle moves away from the
        // origin: at (2, 0) a velocity of (3, 0) gives 6, while (-3, 0) gives -6.
        EXPECT_GT(glm::dot(glm::vec2(p.position.x, p.position.z), glm::vec2(p.velocity.x, p.velocity.z)),
                  0.0f)
            << "outwards";
    }
    const engine::ParticleSystem& wood =
        *splinters.FindChild("Splinters")->GetComponent<engine::ParticleSystem>();
    // Single splinters may fly to any side, so the average velocity is judged. With no particles
    // the division gives NaN, and both comparisons on the mean fail.
    glm::vec3 mean{0.0f};
    for (const engine::Particle& p : wood.particles())
        mean += p.velocity;
    mean /= static_cast<float>(wood.particles().size());
    EXPECT_GT(mean.z, 1.0f) << "thrown ahead";
    EXPECT_GT(mean.y, 1.0f) << "and up";
    EXPECT_LT(wood.gravity.y, 0.0f);
}

// --- the pick-up pools ---------------------------------------------------------------------------------

TEST_F(EffectsTest, ThePoolsAreBuiltUnderTheHolderWithTheirSoundsAndSystems) {
    engine::GameObject& holder = world.CreateObject("PoolOthers");
    const tolvane::PickupBurstSounds sounds{Clip("EatCoin"), Clip("EatItem")};
    // The sizes are for sparkles, coin bursts and item bursts, in that order. They differ from
    // each other so that swapped pools are noticed, and 4 + 3 + 2 gives the nine children expected
    // below.
    const tolvane::PickupParticlePools pools =
        tolvane::BuildPickupParticlePools(world, holder, sounds, {4, 3, 2});

    ASSERT_EQ(pools.sparkles.size(), 4u);
    ASSERT_EQ(pools.coinBursts.size(), 3u);
    ASSERT_EQ(pools.itemBursts.size(), 2u);
    EXPECT_EQ(holder.childCount(), 9u);
    EXPECT_EQ(pools.sparkles[3]->name(), "ParCoin3");
    EXPECT_EQ(pools.coinBursts[0]->name(), "ParEatCoin0");
    EXPECT_EQ(pools.itemBursts[1]->name(), "ParEatItem1");
    EXPECT_NE(pools.sparkles[0].get(), pools.sparkles[1].get());

    for (const auto& sparkle : pools.sparkles) {
        EXPECT_EQ(sparkle->parentObject(), &holder);
        const auto* system = sparkle->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr) << "the sparkle's own system is the one the pool asks";
        EXPECT_FALSE(system->worldSpace) << "it rides along on its coin";
    }
    // Both burst pools go through the same checks. They are held by address, so the vectors are
    // not copied.
    for (const auto& [pool, clip] :
         {std::pair{&pools.coinBursts, sounds.coin}, {&pools.itemBursts, sounds.item}}) {
        for (const auto& burst : *pool) {
            const auto* player = burst->GetComponent<PlayParticle>();
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->audioPlay, clip);
            ASSERT_GE(burst->childCount(), 2u);
            // PlayParticle starts the systems on its direct children and reads its busy state from
            // the first, so a system is required on each child.
            for (const engine::GameObject* child : burst->children())
                EXPECT_NE(child->GetComponent<engine::ParticleSystem>(), nullptr) << child->name();
            EXPECT_FALSE(player->IsPlay());
        }
    }
}

// --- PlayParticle --------------------------------------------------------------------------------------

TEST_F(EffectsTest, PlayParticlePlaysItsSoundAndEveryDirectChildAndIsBusyByItsFirstChild) {
    engine::GameObject& players = world.CreateObject("Players");
    // Play sends its sound through this list, so a source has to be in it before the first call.
    Modules::audioSource = {&players.AddComponent<engine::AudioSource>()};

    engine::GameObject& burst = world.CreateObject("Burst");
    auto& player = burst.AddComponent<PlayParticle>();
    player.audioPlay = Clip("EatCoin");
    auto child = [&](const char* name, engine::GameObject* parent,
                     float duration) -> engine::ParticleSystem& {
        auto& system = world.CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
        system.duration = duration;
        // A system is done after its duration plus the life of its last particle: 0.2 + 0.1 = 0.3
        // s for the first child and 1.0 + 0.1 = 1.1 s for the second. At 0.5 s only the second
        // still plays.
        system.lifetimeMin = system.lifetimeMax = 0.1f;
        return system;
    };
    engine::ParticleSystem& first = child("First", &burst, 0.2f);
    engine::ParticleSystem& second = child("Second", &burst, 1.0f);
    engine::ParticleSystem& nested = child("Nested", &second.gameObject(), 1.0f);

    EXPECT_FALSE(player.IsPlay());
    test.Seconds(1.0); // the coin sounds' gap counts from the clock's start
    player.Play(true);
    EXPECT_TRUE(first.isPlaying() && second.isPlaying());
    EXPECT_FALSE(nested.isPlaying()) << "only the direct children are started";
    EXPECT_TRUE(player.IsPlay());
    EXPECT_TRUE(Modules::audioSource[0]->isPlaying());
    EXPECT_FLOAT_EQ(Modules::audioSource[0]->pitch, Modules::minPitchCoin) << "a coin sound starts a streak";

    test.Seconds(0.5);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_FALSE(player.IsPlay()) << "busy is the first child's system alone";

    // An item burst is not a coin sound.
    test.Seconds(1.0);
    // By now 1.5 s have passed since the first Play, more than the second child's 1.1 s, so the
    // burst starts from rest.
    player.Play(false);
    EXPECT_FLOAT_EQ(Modules::audioSource[0]->pitch, 1.0f);

    // Without children there is nothing to be busy with.
    engine::GameObject& empty = world.CreateObject("Empty");
    EXPECT_FALSE(empty.AddComponent<PlayParticle>().IsPlay());
    Modules::audioSource.clear();
}

// --- the pools in the pick-ups' hands --------------------------------------------------------------------

TEST_F(EffectsTest, TheControllersPoolsRunOutWhileBusyAndComeBackWhenTheirEffectsEnd) {
    engine::GameObject& poolOthers = world.CreateObject("PoolOthers");
    auto& controller = poolOthers.AddComponent<HighItemsController>();
    tolvane::FillPickupParticlePools(world, controller, {Clip("EatCoin"), Clip("EatItem")});
    ASSERT_EQ(controller.listParCoins.size(), static_cast<std::size_t>(tolvane::kRevealSparklePoolSize));
    ASSERT_EQ(controller.listParEatCoins.size(), static_cast<std::size_t>(tolvane::kCoinBurstPoolSize));
    ASSERT_EQ(controller.listParEatItems.size(), static_cast<std::size_t>(tolvane::kItemBurstPoolSize));
    EXPECT_EQ(controller.listParEatItems[0]->parentObject(), &poolOthers);

    // Counts the busy bursts of a pool. Each object in it must carry a PlayParticle, which the
    // sparkles are not required to have, so this is used for bursts only.
    auto busy = [](const std::vector<engine::Handle<engine::GameObject>>& pool) {
        int playing = 0;
        for (const auto& burst : pool)
            playing += burst->GetComponent<PlayParticle>()->IsPlay() ? 1 : 0;
        return playing;
    };
    // Runs one call more than the pool has bursts, with no time passing, so none can finish in
    // between. With a pool of 3 the calls use z = 0, 2, 4 and 6, and the last burst must still
    // stand at 4.
    for (int i = 0; i <= tolvane::kCoinBurstPoolSize; ++i)
        controller.PlayEffectEatCoins({0.0f, 1.0f, 2.0f * i});
    EXPECT_EQ(busy(controller.listParEatCoins), tolvane::kCoinBurstPoolSize);
    EXPECT_EQ(controller.listParEatCoins.back()->transform().position().z,
              2.0f * (tolvane::kCoinBurstPoolSize - 1))
        << "the one more found every burst busy and was skipped";

    test.Seconds(1.5);
    EXPECT_EQ(busy(controller.listParEatCoins), 0);
    // With every burst idle again the first in the list is taken, and its new z shows that it was
    // moved before reuse.
    controller.PlayEffectEatCoins({0.0f, 1.0f, 99.0f});
    EXPECT_EQ(controller.listParEatCoins[0]->transform().position().z, 99.0f);

    // The sparkle goes under its coin and plays there.
    engine::GameObject& coin = world.CreateObject("Coin");
    controller.PlayEffectCoin(coin);
    // The list still refers to the sparkle after it has moved from the pool's holder to the coin.
    const engine::GameObject& sparkle = *controller.listParCoins[0];
    ASSERT_EQ(sparkle.parentObject(), &coin);
    EXPECT_TRUE(sparkle.GetComponent<engine::ParticleSystem>()->isPlaying());
}
