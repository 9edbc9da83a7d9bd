#include "platform/audio/AudioClip.h"
#include "platform/audio/OpenALOutput.h"
#include "platform/log/Log.h"
#include "TempDir.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

AudioClip Tone(float seconds) {
    AudioClip clip;
    clip.name = "tone";
    clip.samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)));
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<std::int16_t>((i % 50) * 400);
    return clip;
}

// Waits up to a second of real time for the device to finish a voice.
bool EndsWithinASecond(const OpenALOutput& output, AudioOutput::Voice voice) {
    for (int i = 0; i < 100 && output.IsSounding(voice); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !output.IsSounding(voice);
}

struct Opener {
    int calls = 0;
    bool opens = false;
    AudioOutput* made = nullptr;
    AudioDeviceOpener Get() {
        return [this]() -> std::unique_ptr<AudioOutput> {
            ++calls;
            if (!opens) return nullptr;
            auto output = std::make_unique<NullAudioOutput>();
            made = output.get();
            return output;
        };
    }
};

} // namespace

TEST(AudioOutputTest, HeadlessNeverOpensADeviceAndAFailedOpenFallsBackWithOneLogLine) {
    testing_support::TempDir dir;
    const auto logFile = dir / "game.log";
    Log::SetStderr(false);
    ASSERT_TRUE(Log::OpenFile(logFile));

    Opener headless;
    headless.opens = true;
    const auto quiet = OpenAudioOutput(true, headless.Get());
    EXPECT_EQ(headless.calls, 0) << "headless must not touch the sound library";
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(quiet.get()), nullptr);

    Opener failing;
    const auto fallback = OpenAudioOutput(false, failing.Get());
    EXPECT_EQ(failing.calls, 1) << "a failed open is not retried";
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(fallback.get()), nullptr);

    Opener working;
    working.opens = true;
    const auto device = OpenAudioOutput(false, working.Get());
    EXPECT_EQ(device.get(), working.made);

    Log::CloseFile();
    Log::SetStderr(true);
    EXPECT_EQ(CountOf(Read(logFile), "no sound device"), 1) << Read(logFile);
}

// OpenAL Soft reads its driver list once per process, so each real open runs in a child of its own.
TEST(AudioOutputTest, NoDeviceFallsBackToSilence) {
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "nodriver", 1);
            const auto output = OpenAudioOutput(false);
            std::exit(dynamic_cast<NullAudioOutput*>(output.get()) != nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(AudioOutputTest, VoicesOnTheNullDeviceStartEndLoopAndStop) {
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            auto output = OpenALOutput::Open();
            if (!output) std::exit(2);
            const AudioClip blip = Tone(0.05f);
            const AudioClip longer = Tone(0.05f);

            // A one-shot ends by itself; the next voice reuses its source and the clip's buffer.
            const auto first = output->Start(blip, 1.0f, 1.0f, false);
            if (first == 0 || !output->IsSounding(first)) std::exit(3);
            if (!EndsWithinASecond(*output, first)) std::exit(4);
            const auto second = output->Start(blip, 2.0f, 0.5f, false);
            if (second == first || output->sourceCount() != 1 || output->bufferCount() != 1) std::exit(5);
            if (!EndsWithinASecond(*output, second)) std::exit(6);

            // A loop outlasts its clip many times over until it is stopped.
            const auto loop = output->Start(longer, 1.0f, 1.0f, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (!output->IsSounding(loop) || output->bufferCount() != 2) std::exit(7);
            output->Change(loop, 0.0f, -1.0f); // out-of-range values are made usable, not errors
            output->Stop(first);               // an old voice whose source went to the loop
            if (!output->IsSounding(loop)) std::exit(8);
            output->Stop(loop);
            if (output->IsSounding(loop)) std::exit(9);

            // Two at once take two sources.
            const auto a = output->Start(blip, 1.0f, 1.0f, true);
            const auto b = output->Start(longer, 1.0f, 1.0f, true);
            if (!output->IsSounding(a) || !output->IsSounding(b) || output->sourceCount() != 2) std::exit(10);
            output->Stop(a);
            output->Stop(b);

            // A new clip where an old one lived is buffered afresh, and the old buffer is not left playing.
            std::optional<AudioClip> slot(Tone(0.05f));
            const auto old = output->Start(*slot, 1.0f, 1.0f, true);
            slot.emplace(Tone(0.2f));
            const auto fresh = output->Start(*slot, 1.0f, 1.0f, false);
            if (output->IsSounding(old) || !output->IsSounding(fresh) || output->bufferCount() != 3)
                std::exit(11);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
