/*
 * Checks how long a one-shot effect object lives and which sound it plays when it appears. The
 * lifetime cases step the world to just before and just after the expected end and watch the
 * object through a handle. The sound cases need the fixture's pool of players filled first, then
 * find the player by its clip. A negative timeMore keeps an effect alive, which the sound tests
 * use so that the object does not vanish while they look at it.
 */
#include "core/behaviours/DestroyParticle.h"

#include "BehaviourFixture.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"

#include <optional>
#include <set>

namespace {

// One effect and its expected life. Where there is one, the lifetime is timeMore plus the particle
// duration, with a missing particle system counting as 0: 0.5 + 0.8 = 1.3 s.
struct LifetimeCase {
    const char* name;
    float timeMore;
    std::optional<float> particleDuration; // none: the effect has no particle system
    std::optional<double> lifetime;        // none: never destroyed by itself
};

class DestroyParticleLifetime : public BehaviourTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(DestroyParticleLifetime, LivesTimeMorePlusItsParticlesDurationUnlessTimeMoreIsNegative) {
    const LifetimeCase& c = GetParam();
    engine::GameObject& effect = world().CreateObject("ParEffect");
    if (c.particleDuration) effect.AddComponent<engine::ParticleSystem>().duration = *c.particleDuration;
    effect.AddComponent<DestroyParticle>().timeMore = c.timeMore;
    // A handle turns false once its object is destroyed, whereas the reference would dangle and
    // could not be asked.
    const engine::Handle<engine::GameObject> handle = &effect;

    if (!c.lifetime) {
        test.Seconds(30.0);
        EXPECT_TRUE(handle);
        return;
    }
    // The two checks lie 0.05 s either side of the end, for 1.3 s at 1.25 and 1.35, which leaves
    // room for whole frames of 1/60 s.
    test.Seconds(*c.lifetime - 0.05);
    EXPECT_TRUE(handle) << "destroyed too early";
    test.Seconds(0.1);
    EXPECT_FALSE(handle) << "still there after its lifetime";
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyParticleLifetime,
                         ::testing::Values(LifetimeCase{"KeptWhenNegative", -1.0f, 0.8f, std::nullopt},
                                           LifetimeCase{"HalfASecondAfterItsParticles", 0.5f, 0.8f, 1.3},
                                           LifetimeCase{"HalfASecondWithoutParticles", 0.5f, std::nullopt,
                                                        0.5},
                                           LifetimeCase{"RightAfterItsParticles", 0.0f, 1.2f, 1.2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CoinCase {
    const char* clipName;
    bool coin;
};

class DestroyParticleSound : public BehaviourTest, public ::testing::WithParamInterface<CoinCase> {};

// The match is on the exact name: another letter case or one extra letter makes it an ordinary
// sound.
TEST_P(DestroyParticleSound, OnlyAClipNamedEatCoinIsACoinSound) {
    MakeSoundPool(2);
    // Moves the clock off zero first, since the last check takes a nonzero oldTime as the mark of
    // a coin sound.
    test.Seconds(1.0);
    const auto clip = MakeClip(GetParam().clipName);
    world().CreateObject("ParEffect").AddComponent<DestroyParticle>([&](DestroyParticle& effect) {
        effect.sound = clip;
        effect.timeMore = -1.0f;
    });
    // One frame is about 0.017 s and the clip lasts 0.05 s, so the sound is still playing when the
    // pool is searched.
    test.Frames(1);

    const engine::AudioSource* player = PlayingClip(clip);
    ASSERT_NE(player, nullptr);
    // A coin sound starts a streak at the lowest pitch; any other plays at its own pitch.
    EXPECT_FLOAT_EQ(player->pitch, GetParam().coin ? Modules::minPitchCoin : 1.0f);
    // An ordinary sound must leave oldTime at its initial 0, or it would disturb the coin streak.
    EXPECT_EQ(Modules::oldTime != 0.0f, GetParam().coin);
}

INSTANTIATE_TEST_SUITE_P(Names, DestroyParticleSound,
                         ::testing::Values(CoinCase{"EatCoin", true}, CoinCase{"eatcoin", false},
                                           CoinCase{"EatCoins", false}, CoinCase{"Explosion", false}));

TEST_F(BehaviourTest, AOneShotEffectPicksEachClipOfItsListAtRandom) {
    MakeSoundPool(1);
    const std::vector<DestroyParticle::Clip> clips{MakeClip("Hit1"), MakeClip("Hit2"), MakeClip("Hit3")};
    const auto fallback = MakeClip("Fallback");
    std::multiset<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        auto& effect =
            world().CreateObject("ParEffect").AddComponent<DestroyParticle>([&](DestroyParticle& e) {
                e.sound = fallback;
                // A filled list takes precedence over the single sound: the chosen clip is written
                // into the effect's sound field, replacing the fallback.
                e.listSound = clips;
                e.timeMore = -1.0f; // kept, so the test can read what it chose
            });
        test.Frames(1);
        ASSERT_TRUE(effect.sound);
        heard.insert(effect.sound->name);
        // The clip lasts 0.05 s, so 0.1 s is enough for it to end.
        test.Seconds(0.1); // the sound has ended: the one player is free again
    }
    EXPECT_EQ(heard.count("Fallback"), 0u);
    // Sixty draws from three clips give about 20 each; asking for 10 leaves wide room for chance
    // while still catching a clip that is hardly ever picked.
    for (const auto& clip : clips)
        EXPECT_GE(heard.count(clip->name), 10u) << clip->name;
}

} // namespace
