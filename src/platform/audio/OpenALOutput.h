#pragma once

#include "platform/audio/AudioOutput.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Sound on an OpenAL device: one source per voice. Each clip is buffered once, on its first voice, and the
// buffer kept for the output's lifetime (another clip found later at the same address is buffered
// afresh); sources of voices that have finished are reused by later voices. All on the game thread.
class OpenALOutput final : public AudioOutput {
public:
    // Opens the default device and makes a context current; nullptr when no device opens.
    static std::unique_ptr<OpenALOutput> Open();
    // The device and its context, opened by Open (their type is known only to OpenALOutput.cpp).
    struct Device;
    explicit OpenALOutput(std::unique_ptr<Device> device);
    ~OpenALOutput() override;
    OpenALOutput(const OpenALOutput&) = delete;
    OpenALOutput& operator=(const OpenALOutput&) = delete;

    Voice Start(const AudioClip& clip, float pitch, float volume, bool loop) override;
    void Change(Voice voice, float pitch, float volume) override;
    void Stop(Voice voice) override;

    // Whether the voice is still sounding on the device (a one-shot voice ends by itself).
    bool IsSounding(Voice voice) const;
    std::size_t sourceCount() const { return sources_.size(); }
    std::size_t bufferCount() const { return buffers_.size(); }

    // No more sources than this are made; a voice asked for beyond them is not heard.
    static constexpr std::size_t kMaxSources = 64;

private:
    struct Buffered {
        const std::int16_t* data = nullptr; // tells a clip apart from a later one at the same address
        std::size_t count = 0;
        int sampleRate = 0;
        std::uint32_t buffer = 0;
    };

    std::uint32_t BufferOf(const AudioClip& clip);
    std::uint32_t FreeSource();
    void Release(std::uint32_t source);
    void ReclaimFinished();

    std::unique_ptr<Device> device_;
    std::unordered_map<const AudioClip*, Buffered> buffers_;
    std::vector<std::uint32_t> sources_;              // every source made
    std::vector<std::uint32_t> idle_;                 // sources free for the next voice
    std::unordered_map<Voice, std::uint32_t> voices_; // voice → its source
    Voice next_ = 0;
};

// Opens a device output; nullptr when none opens.
using AudioDeviceOpener = std::function<std::unique_ptr<AudioOutput>()>;

// OpenAudioOutput with the device opener given: headless never calls it; a nullptr from it falls back to
// the null output with one log line.
std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless, const AudioDeviceOpener& openDevice);

} // namespace engine
