/*
 * Plays one clip through the shared audio output while judging "playing" from the game clock, so
 * the answer is the same when there is no output.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/object/World.h"

namespace engine {

namespace {
AudioOutput* Output() { return Engine::services().audio; }
} // namespace

void AudioSource::Play() {
    // A sound still playing is stopped first, or its voice number would be lost and it could no
    // longer be stopped.
    Stop();
    if (!clip) return;
    startedAt_ = world().clock().timePrecise();
    playing_ = true;
    if (AudioOutput* output = Output()) voice_ = output->Start(*clip, pitch, volume, loop);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (AudioOutput* output = Output(); output && voice_ != 0) output->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (loop) return true;
    // At pitch 2 a 3 s clip counts as playing for 1.5 s; a pitch of zero or below counts as 1.
    const double heard = (world().clock().timePrecise() - startedAt_) * (pitch > 0.0f ? pitch : 1.0f);
    return heard < clip->length();
}

void AudioSource::Refresh() {
    if (AudioOutput* output = Output(); output && playing_ && voice_ != 0) output->Change(voice_, pitch, volume);
}

} // namespace engine
