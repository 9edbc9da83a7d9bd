#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct AudioClip;

// Where sound players send their sound. The players keep their own play state on the game clock, so the
// game behaves the same with speakers (OpenAL) and without (headless, the null output).
class AudioOutput {
public:
    using Voice = std::uint32_t; // 0: none
    virtual ~AudioOutput() = default;
    virtual Voice Start(const AudioClip& clip, float pitch, float volume, bool loop) = 0;
    virtual void Change(Voice voice, float pitch, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

// No speakers: every call is accepted and nothing is heard.
class NullAudioOutput final : public AudioOutput {
public:
    Voice Start(const AudioClip&, float, float, bool) override { return ++next_; }
    void Change(Voice, float, float) override {}
    void Stop(Voice) override {}

private:
    Voice next_ = 0;
};

// The game's sound output: the null output when headless (OpenAL is not touched at all), otherwise the
// default OpenAL device, or the null output with one log line when no device opens (OpenAL Soft cannot
// try again in the same process, so the game then runs silently). Defined in OpenALOutput.cpp.
std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless);

} // namespace engine
