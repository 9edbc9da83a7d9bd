#include <algorithm>
#include <limits>

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace {

// Game time is a sum of frame times that are not exact in binary: five 0.02 s steps come to a hair under
// 0.1 s. Thresholds are compared with this much slack so that rounding does not decide.
constexpr float kTimeSlack = 0.001f;

// Game time since an earlier moment; a moment "in the future" (left over from an earlier world, whose
// clock started again at 0) counts as long ago instead of blocking the sound.
float SecondsSince(float moment, float now) {
    const float elapsed = now - moment;
    return elapsed < 0.0f ? std::numeric_limits<float>::max() : elapsed;
}

// The world the sound players live in: its game clock times the coin streak.
const engine::World* PoolWorld() {
    for (const auto& player : Modules::audioSource)
        if (player) return &player->world();
    return nullptr;
}

} // namespace

void Modules::PlayAudioClipFree(const Clip& audio, bool typeCoin) {
    if (!audio || volumeAction < 1) return;
    const engine::World* world = PoolWorld();
    if (world == nullptr) return; // no players to play on

    const float now = world->clock().time();
    if (typeCoin) {
        // Coins collected in quick succession rise in pitch; a streak ends after a pause.
        if (SecondsSince(oldTimePlayCoin, now) < coinSoundMinGap - kTimeSlack) return;
        if (oldTime == 0.0f || SecondsSince(oldTime, now) >= coinStreakPause - kTimeSlack)
            pitchCoin = minPitchCoin;
        else
            pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
        oldTime = now;
    }

    auto idle = std::find_if(audioSource.begin(), audioSource.end(),
                             [](const engine::Handle<engine::AudioSource>& player) {
                                 return player && !player->isPlaying();
                             });
    if (idle == audioSource.end()) return; // every player busy: the sound is dropped

    engine::AudioSource& player = **idle;
    player.clip = audio;
    player.loop = false;
    if (typeCoin) {
        player.pitch = pitchCoin;
        oldTimePlayCoin = now;
    } else {
        player.pitch = 1.0f;
    }
    player.Play();
}

void Modules::PlayAudioClipLoop(const Clip& audio, const engine::Handle<engine::GameObject>& holder) {
    if (!audio || !holder) return;
    engine::AudioSource* player = holder->GetComponent<engine::AudioSource>();
    if (player == nullptr) player = &holder->AddComponent<engine::AudioSource>();
    player->clip = audio;
    player->volume = static_cast<float>(volumeBackground);
    player->loop = true;
    player->Play();
}
