/*
 * Exercises the two ways Modules starts a sound: one-shot clips handed to a shared pool of
 * players, and looping clips played on a given object. A test fills Modules::audioSource through
 * the fixture's world, moves game time with Advance, then checks the players and
 * Modules::pitchCoin. The order matters, because the pitch of a coin sound depends on the game
 * time since the coin sound before it.
 */
#include "HubFixture.h"
#include "platform/audio/AudioSource.h"

namespace {

// At 1000 samples a second the sample count is the length in milliseconds: 0.05 s gives 50
// samples. The content is silence, since the tests look at length and identity.
std::shared_ptr<const engine::AudioClip> MakeClip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "beep";
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f), 0);
    return clip;
}

class ModulesAudioTest : public HubTest {
protected:
    // A pool of sound players, as the resource holder hands it over.
    void MakePool(int players) {
        engine::GameObject& holder = world.CreateObject("Sounds");
        for (int i = 0; i < players; ++i)
            Modules::audioSource.emplace_back(&world.CreateObject("Player", &holder).AddComponent<engine::AudioSource>());
        Advance(0.02f);
    }
    // at() throws on an index outside the pool, so a wrong index fails the test instead of reading
    // past the end.
    engine::AudioSource& Player(std::size_t i) { return *Modules::audioSource.at(i); }
    int Playing() {
        int count = 0;
        for (const auto& player : Modules::audioSource) count += player->isPlaying() ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(ModulesAudioTest, CoinSoundsInAStreakRiseInPitchUpToTheCeiling) {
    MakePool(2);
    const auto coin = MakeClip(0.05f);
    std::vector<float> pitches;
    for (int i = 0; i < 10; ++i) {
        // 0.2 s is longer than the 0.05 s clip, so player 0 is idle again, yet short enough for
        // the streak to go on.
        Advance(0.2f, 0.02f);
        Modules::PlayAudioClipFree(coin, true);
        ASSERT_TRUE(Player(0).isPlaying()) << i; // the earlier sound has ended: the first player is free
        pitches.push_back(Player(0).pitch);
    }
    // Each sound adds 0.04 to the 0.75 start: the sixth reaches 0.75 + 5 * 0.04 = 0.95, and later
    // ones stay there.
    const float expected[] = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f, 0.95f, 0.95f, 0.95f};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-5f) << i;
}

TEST_F(ModulesAudioTest, ACoinSoundTooSoonIsDroppedAndAPauseRestartsThePitch) {
    MakePool(3);
    const auto coin = MakeClip(0.05f);
    Advance(1.0f);
    Modules::PlayAudioClipFree(coin, true);
    Advance(0.2f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.79f, 1e-5f);

    Advance(0.05f, 0.01f);
    Modules::PlayAudioClipFree(coin, true); // 0.05 s after the last one
    EXPECT_NEAR(Modules::pitchCoin, 0.79f, 1e-5f);
    // The one busy player still holds the previous coin sound; the dropped call took no second
    // player.
    EXPECT_EQ(Playing(), 1);

    Advance(0.05f, 0.01f);
    Modules::PlayAudioClipFree(coin, true); // 0.1 s after the last sound: played
    EXPECT_NEAR(Modules::pitchCoin, 0.83f, 1e-5f);

    // A gap of 0.45 s continues the streak, while the 0.5 s gap further down starts it again at
    // 0.75.
    Advance(0.45f, 0.01f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.87f, 1e-5f);

    Advance(0.5f, 0.02f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-5f);
}

TEST_F(ModulesAudioTest, CoinsCollectedEveryFivePhysicsStepsAreAllHeard) {
    MakePool(4);
    const auto coin = MakeClip(0.05f);
    Advance(1.0f, 0.02f);
    for (int i = 0; i < 4; ++i) {
        Modules::PlayAudioClipFree(coin, true);
        Advance(0.1f, 0.02f); // five steps: a hair under 0.1 s of game time
    }
    // Four accepted sounds give 0.75, 0.79, 0.83, 0.87. One dropped sound would leave the pitch at
    // 0.83.
    EXPECT_NEAR(Modules::pitchCoin, 0.87f, 1e-5f);
}

TEST_F(ModulesAudioTest, SoundsGoToTheFirstIdlePlayerAndAreDroppedWhenAllAreBusy) {
    MakePool(2);
    const auto whoosh = MakeClip(1.0f);
    // No time passes between these calls, so the first 1 s clip still holds player 0 and the
    // second must go to player 1.
    Modules::PlayAudioClipFree(whoosh, false);
    Modules::PlayAudioClipFree(whoosh, false);
    EXPECT_EQ(Player(0).clip, whoosh);
    EXPECT_EQ(Player(1).clip, whoosh);
    EXPECT_EQ(Player(0).pitch, 1.0f);

    const auto button = MakeClip(0.1f);
    Modules::PlayAudioClipFree(button, false); // both busy
    EXPECT_EQ(Player(0).clip, whoosh);
    EXPECT_EQ(Player(1).clip, whoosh);

    Advance(1.1f);
    EXPECT_EQ(Playing(), 0);
    Modules::PlayAudioClipFree(button, false);
    EXPECT_EQ(Player(0).clip, button);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(ModulesAudioTest, NothingPlaysWithSoundOffOrWithoutAClip) {
    MakePool(1);
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(MakeClip(1.0f), false);
    Modules::PlayAudioClipFree(MakeClip(1.0f), true);
    EXPECT_EQ(Playing(), 0);
    // 0.95 is the initial pitch; an accepted first coin sound would have changed it to 0.75.
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f); // the coin streak did not start either

    Modules::volumeAction = 1;
    Modules::PlayAudioClipFree(nullptr, false);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(ModulesAudioTest, LoopingSoundsUseTheHoldersOwnPlayerAtTheMusicVolume) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    const auto music = MakeClip(2.0f);
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(music, &camera);
    auto* player = camera.GetComponent<engine::AudioSource>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->loop);
    // A music volume of 0 silences the loop but still starts it, unlike one-shot sounds, which are
    // skipped when their volume is 0.
    EXPECT_EQ(player->volume, 0.0f);
    EXPECT_TRUE(player->isPlaying());

    Modules::volumeBackground = 1;
    const auto road = MakeClip(3.0f);
    Modules::PlayAudioClipLoop(road, &camera);
    // The second call reuses the component, so the pointer taken above remains the one to check.
    EXPECT_EQ(camera.GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(player->clip, road);
    EXPECT_EQ(player->volume, 1.0f);
    // 5 s is past the end of the 3 s clip, so the player can still be playing only because it
    // loops.
    Advance(5.0f, 0.05f);
    EXPECT_TRUE(player->isPlaying());

    Modules::PlayAudioClipLoop(music, nullptr); // no holder: nothing to do
}
