#include "scenes/sounds/GameSounds.h"

#include "core/Modules.h"
#include "core/startup/ListResourcesGame.h"
#include "HeadlessGame.h"
#include "platform/audio/AudioSource.h"
#include "run/contacts/BarrierController.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/PlayParticle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using tolvane::GameSounds;

namespace {

constexpr int kFullScale = 32767;
// A clip starts and ends this close to silence (1 % of full scale): no click at either end.
constexpr int kEdgeSilence = kFullScale / 100;

struct Named {
    std::string field;
    GameSounds::Clip clip;
};

std::vector<Named> AllOf(const GameSounds& s) {
    std::vector<Named> all;
#define GAME_SOUNDS_TEST_ENTRY(name) all.push_back({#name, s.name});
    LIST_RESOURCES_CLIPS(GAME_SOUNDS_TEST_ENTRY)
#undef GAME_SOUNDS_TEST_ENTRY
    all.push_back({"eatCoin", s.eatCoin});
    all.push_back({"eatItem", s.eatItem});
    all.push_back({"trainHorn", s.trainHorn});
    return all;
}

bool IsMusic(const std::string& field) {
    return field == "audioBackgrond" || field == "audioRoadBonus";
}

// Records what would reach the speakers.
struct RecordingOutput final : engine::AudioOutput {
    std::vector<std::pair<std::string, bool>> started; // clip name, looping
    Voice Start(const engine::AudioClip& clip, float, float, bool loop) override {
        started.emplace_back(clip.name, loop);
        return static_cast<Voice>(started.size());
    }
    void Change(Voice, float, float) override {}
    void Stop(Voice) override {}
};

} // namespace

TEST(GameSoundsTest, EveryClipIsAudibleUnclippedAndStartsAndEndsInSilence) {
    const GameSounds sounds = tolvane::BuildGameSounds();
    std::vector<std::string> names;
    for (const Named& entry : AllOf(sounds)) {
        SCOPED_TRACE(entry.field);
        ASSERT_NE(entry.clip, nullptr);
        const engine::AudioClip& clip = *entry.clip;
        EXPECT_EQ(clip.sampleRate, 22050);
        if (IsMusic(entry.field))
            EXPECT_GT(clip.length(), 4.0f) << "a music loop of several bars";
        else
            EXPECT_TRUE(clip.length() >= 0.05f && clip.length() <= 2.0f) << clip.length() << " s";

        int peak = 0;
        for (const std::int16_t s : clip.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, kFullScale * 95 / 100) << "a peak at full scale clips";
        EXPECT_GT(peak, kFullScale / 5) << "too quiet to hear over the music";
        EXPECT_LE(std::abs(static_cast<int>(clip.samples.front())), kEdgeSilence);
        EXPECT_LE(std::abs(static_cast<int>(clip.samples.back())), kEdgeSilence);
        names.push_back(clip.name);
    }
    EXPECT_EQ(sounds.eatCoin->name, "EatCoin") << "the name that makes the coin pitch climb";
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "every sound has its own name";
}

TEST(GameSoundsTest, MusicLoopsHaveNoNoteCutAtTheSeam) {
    // A loop is clean when its notes have died away by its end, so that the jump back to the start cuts
    // none off: its last 10 ms are much quieter than the music as a whole (a loop cut anywhere in its
    // body is at least a third as loud there).
    const GameSounds sounds = tolvane::BuildGameSounds();
    for (const auto& clip : {sounds.audioBackgrond, sounds.audioRoadBonus}) {
        SCOPED_TRACE(clip->name);
        const auto& s = clip->samples;
        const auto rms = [&](std::size_t from, std::size_t count) {
            double sum = 0.0;
            for (std::size_t i = from; i < from + count; ++i)
                sum += static_cast<double>(s[i]) * s[i];
            return std::sqrt(sum / static_cast<double>(count));
        };
        const std::size_t edge = 220; // 10 ms, longer than the fade every clip gets at its ends
        EXPECT_LT(rms(s.size() - edge, edge), 0.2 * rms(0, s.size()));
        EXPECT_GT(rms(0, s.size()), kFullScale / 20.0) << "the body of the music is not silent";
    }
}

TEST(GameSoundsTest, TheLoadingSceneHandsEverySoundToTheGameAndTheRunStartIsHeard) {
    HeadlessGame game;
    RecordingOutput speakers;
    engine::EngineServices services = engine::Engine::services();
    services.audio = &speakers;
    const engine::Engine::Scope scope(services);
    ASSERT_TRUE(game.PlayUntilRunning());

    // Every clip of the hub is filled, and the pool has players to play them on.
#define GAME_SOUNDS_TEST_FILLED(name) EXPECT_NE(Modules::name, nullptr) << #name;
    LIST_RESOURCES_CLIPS(GAME_SOUNDS_TEST_FILLED)
#undef GAME_SOUNDS_TEST_FILLED
    ASSERT_GE(Modules::audioSource.size(), 4u);
    for (const auto& player : Modules::audioSource)
        EXPECT_TRUE(player) << "a player outlives the loading scene";

    // The pick-up bursts carry their sounds; only coin bursts are coin sounds.
    auto* items = Modules::poolOthers ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->listParEatCoins.empty());
    ASSERT_FALSE(items->listParEatItems.empty());
    const auto soundOf = [](const engine::Handle<engine::GameObject>& burst) {
        const PlayParticle* play = burst ? burst->GetComponent<PlayParticle>() : nullptr;
        return play && play->audioPlay ? play->audioPlay->name : std::string("none");
    };
    EXPECT_EQ(soundOf(items->listParEatCoins.front()), "EatCoin");
    EXPECT_EQ(soundOf(items->listParEatItems.front()), "EatItem");

    // Oncoming trains sound a horn; standing ones do not.
    int oncoming = 0;
    for (BarrierController* barrier :
         Modules::poolTerrains->GetComponentsInChildren<BarrierController>(true)) {
        const bool moving = barrier->speedMove != 0.0f;
        oncoming += moving ? 1 : 0;
        EXPECT_EQ(barrier->audioHorn != nullptr, moving) << barrier->gameObject().name();
    }
    EXPECT_GT(oncoming, 0);

    // The run's start reached the speakers: the tap and the pursuer's call, as one-shots.
    for (const auto& clip : {Modules::audioTapPlay, Modules::audioPoStart}) {
        const auto heard =
            std::count(speakers.started.begin(), speakers.started.end(), std::make_pair(clip->name, false));
        EXPECT_EQ(heard, 1) << clip->name;
    }
}
