/*
 * These tests check how long an AudioSource counts as playing. The clock of a headless world
 * drives it, and RecordingOutput takes the place of the speakers, handing out voices and noting
 * starts, stops and pitch.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioSource.h"

using namespace engine;

namespace {
std::shared_ptr<AudioClip> ClipOfSeconds(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "beep";
    // Only the number of samples matters, as it sets the clip's length; all of them are zero.
    clip->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(clip->sampleRate)));
    return clip;
}

// Records what reaches the speakers.
struct RecordingOutput final : AudioOutput {
    int started = 0;
    int stopped = 0;
    float lastPitch = 0.0f;
    Voice Start(const AudioClip&, float pitch, float, bool) override {
        lastPitch = pitch;
        // Voices are numbered from 1, so each start gets its own.
        return static_cast<Voice>(++started);
    }
    void Change(Voice, float, float) override {}
    void Stop(Voice) override { ++stopped; }
};
} // namespace

TEST(AudioSourceTest, PlaysForTheClipLengthOnTheGameClock) {
    World world;
    RecordingOutput output;
    EngineServices services;
    services.world = &world;
    services.audio = &output;
    Engine::Scope scope(services);
    HeadlessRunner runner(world);

    auto& player = world.CreateObject("Sound").AddComponent<AudioSource>();
    player.clip = ClipOfSeconds(0.5f);
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    // 0.4 s is within the 0.5 s clip; the next 0.2 s pass its end.
    runner.Seconds(0.4);
    EXPECT_TRUE(player.isPlaying());
    runner.Seconds(0.2);
    EXPECT_FALSE(player.isPlaying());

    player.pitch = 2.0f; // twice as fast: over in half the time
    player.Play();
    runner.Seconds(0.3);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(output.lastPitch, 2.0f);

    player.loop = true;
    player.Play();
    // The pitch is still 2, so 5 s is twenty rounds of the clip.
    runner.Seconds(5.0);
    EXPECT_TRUE(player.isPlaying());
    player.gameObject().SetActive(false);
    EXPECT_FALSE(player.isPlaying()) << "a switched-off player stops";
    EXPECT_GE(output.stopped, 1);
}

TEST(AudioSourceTest, NothingPlaysWithoutAClip) {
    World world;
    auto& player = world.CreateObject("Sound").AddComponent<AudioSource>();
    player.Play();
    EXPECT_FALSE(player.isPlaying());
}
