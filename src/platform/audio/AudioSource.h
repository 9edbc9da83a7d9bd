#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/object/Component.h"

namespace engine {

// A sound player on a scene object: one clip at a time, with pitch, volume and loop. A one-shot clip
// counts as playing for its length divided by its pitch, measured on the game clock.
class AudioSource final : public Component {
public:
    ENGINE_CLONEABLE(AudioSource)
    AudioSource() = default;
    AudioSource(const AudioSource& other)
        : Component(other), clip(other.clip), pitch(other.pitch), volume(other.volume), loop(other.loop) {}

    std::shared_ptr<const AudioClip> clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Applies a changed pitch or volume to the sound already playing.
    void Refresh();

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    double startedAt_ = 0.0;
    bool playing_ = false;
    AudioOutput::Voice voice_ = 0;
};

} // namespace engine
