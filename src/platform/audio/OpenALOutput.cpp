/*
 * Plays clips through OpenAL with a limited pool of sources and one cached buffer per clip. Start
 * gets the clip's buffer, takes a free source, sets it up and returns a voice number that Change,
 * Stop and IsSounding look up in voices_. A source in use has an entry in voices_; once released
 * it waits in idle_ with no buffer attached. Finished sounds are not noticed by themselves: their
 * sources are collected when Start finds none idle. Failures in Start give voice 0, and
 * OpenAudioOutput falls back to the null output when no device opens.
 */
#include "platform/audio/OpenALOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>

namespace engine {

namespace {

// OpenAL takes no pitch of zero or below; the sound players count such a pitch as 1 too.
float UsablePitch(float pitch) {
    return pitch > 0.0f ? pitch : 1.0f;
}
float UsableGain(float volume) {
    return std::max(volume, 0.0f);
}

ALint StateOf(ALuint source) {
    // Preset to stopped, so a query that fails and writes nothing reads as a finished sound.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

// The device and its context, closed in the right order.
struct OpenALOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // The context must stop being current before it is destroyed, and the device can be closed
    // only once its context is gone.
    ~Device() {
        if (context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenALOutput> OpenALOutput::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device == nullptr) return nullptr;
    device->context = alcCreateContext(device->device, nullptr);
    // Each early return destroys the Device, which closes whatever was opened so far.
    if (device->context == nullptr || alcMakeContextCurrent(device->context) != ALC_TRUE) return nullptr;
    return std::make_unique<OpenALOutput>(std::move(device));
}

OpenALOutput::OpenALOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {
}

OpenALOutput::~OpenALOutput() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The device_ member outlives this body, so the context is still there for these
    // calls.
    for (const ALuint source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (const auto& entry : buffers_)
        alDeleteBuffers(1, &entry.second.buffer);
}

std::uint32_t OpenALOutput::BufferOf(const AudioClip& clip) {
    auto found = buffers_.find(&clip);
    if (found != buffers_.end()) {
        const Buffered& known = found->second;
        // The cache is keyed by the clip's address, which a new clip may reuse after an old one is
        // freed. Sample storage, count and rate must match too before the buffer is used again.
        if (known.data == clip.samples.data() && known.count == clip.samples.size() &&
            known.sampleRate == clip.sampleRate)
            return known.buffer;
        // Another clip now lives where an old one did: nothing may still play the old buffer.
        for (auto voice = voices_.begin(); voice != voices_.end();) {
            ALint attached = 0;
            alGetSourcei(voice->second, AL_BUFFER, &attached);
            if (static_cast<ALuint>(attached) == known.buffer) {
                Release(voice->second);
                voice = voices_.erase(voice);
            } else {
                ++voice;
            }
        }
        // known refers into the map entry, so the buffer is deleted before the entry is erased.
        alDeleteBuffers(1, &known.buffer);
        buffers_.erase(found);
    }

    ALuint buffer = 0;
    // Reading the error clears one left by an earlier call, so the checks below concern only this
    // buffer.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(&clip, Buffered{clip.samples.data(), clip.samples.size(), clip.sampleRate, buffer});
    return buffer;
}

// Stops the source before detaching its buffer, since OpenAL does not allow that change while it
// plays. The caller must also erase the voice's entry, or the old voice number would keep
// controlling a source handed out again.
void OpenALOutput::Release(std::uint32_t source) {
    alSourceStop(source);
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    idle_.push_back(source);
}

void OpenALOutput::ReclaimFinished() {
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        // Looping sounds do not stop by themselves, so they keep their source until Stop is
        // called.
        if (StateOf(voice->second) == AL_STOPPED) {
            Release(voice->second);
            voice = voices_.erase(voice);
        } else {
            ++voice;
        }
    }
}

std::uint32_t OpenALOutput::FreeSource() {
    // Idle sources are used first, then those of finished sounds; a new one is made only when both
    // fail and the pool is below kMaxSources. With the pool full and all still sounding, the
    // result is 0 and the new sound is not played.
    if (idle_.empty()) ReclaimFinished();
    if (idle_.empty() && sources_.size() < kMaxSources) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;
        sources_.push_back(source);
        return source;
    }
    if (idle_.empty()) return 0;
    const ALuint source = idle_.back();
    idle_.pop_back();
    return source;
}

AudioOutput::Voice OpenALOutput::Start(const AudioClip& clip, float pitch, float volume, bool loop) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return 0;
    // The buffer comes first: if it fails, no source has been taken from the pool, and replacing
    // an old buffer may itself free some sources.
    const ALuint buffer = BufferOf(clip);
    if (buffer == 0) return 0;
    const ALuint source = FreeSource();
    if (source == 0) return 0;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, UsablePitch(pitch));
    alSourcef(source, AL_GAIN, UsableGain(volume));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Every sound is heard as it is, wherever the listener stands.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcePlay(source);

    // Voices get their own numbers because sources are reused: a player holding an old voice finds
    // no entry and cannot change or stop the newer sound on that source.
    const Voice voice = ++next_;
    voices_.emplace(voice, source);
    return voice;
}

void OpenALOutput::Change(Voice voice, float pitch, float volume) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    alSourcef(found->second, AL_PITCH, UsablePitch(pitch));
    alSourcef(found->second, AL_GAIN, UsableGain(volume));
}

void OpenALOutput::Stop(Voice voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return; // ended earlier and its source already reused
    Release(found->second);
    voices_.erase(found);
}

bool OpenALOutput::IsSounding(Voice voice) const {
    const auto found = voices_.find(voice);
    // A finished voice stays in voices_ until its source is reclaimed, so finding the entry is not
    // enough and the source's state is asked as well.
    return found != voices_.end() && StateOf(found->second) != AL_STOPPED;
}

std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless, const AudioDeviceOpener& openDevice) {
    // Headless returns before the opener is called, so no device is touched. An empty opener and
    // one that returns null both end in the warning and the null output.
    if (headless) return std::make_unique<NullAudioOutput>();
    if (openDevice)
        if (std::unique_ptr<AudioOutput> output = openDevice()) return output;
    Log::Warning("no sound device could be opened; playing without sound");
    return std::make_unique<NullAudioOutput>();
}

std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless) {
    // The lambda turns the OpenALOutput pointer into the base type the opener returns; a null
    // result stays null and leads to the fallback.
    return OpenAudioOutput(headless, [] { return std::unique_ptr<AudioOutput>(OpenALOutput::Open()); });
}

} // namespace engine
