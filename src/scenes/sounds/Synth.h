#pragma once

#include "platform/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::sounds {

inline constexpr int kSampleRate = 22050;

// The shape of one oscillator cycle.
enum class Shape { sine, triangle, square, saw, noise };

// How a sound swells and fades: it rises over attack seconds, then falls exponentially so that it is at
// about 5 % of its level after decay seconds, and it always reaches silence at its end (the last release
// seconds fade linearly to zero).
struct Envelope {
    float attack = 0.005f;
    float decay = 1.0e9f; // a held sound by default
    float release = 0.01f;
};

// A tone: from `from` Hz to `to` Hz (an exponential glide), with an optional vibrato.
struct Tone {
    float from = 440.0f;
    float to = 440.0f;
    Shape shape = Shape::sine;
    float level = 1.0f;
    Envelope envelope{};
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f; // a share of the frequency
};

// A sound under construction: float samples at kSampleRate, mixed into, filtered and finally scaled to
// 16 bits. Cheap by design: oscillators read a sine table and step a phase, noise is a seeded xorshift,
// so the same sound comes out on every start.
class Wave {
public:
    explicit Wave(float seconds);

    float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(kSampleRate); }
    std::size_t size() const { return samples_.size(); }
    const std::vector<float>& samples() const { return samples_; }

    // Mixes a tone in from `at` seconds for `length` seconds (cut at the wave's end).
    Wave& Add(float at, float length, const Tone& tone);
    // Mixes a ready wave in from `at` seconds, times level.
    Wave& Mix(const Wave& other, float at, float level = 1.0f);
    // One-pole filters over [from, to) seconds (the whole wave by default).
    Wave& LowPass(float cutoffHz, float from = 0.0f, float to = 1.0e9f);
    Wave& HighPass(float cutoffHz, float from = 0.0f, float to = 1.0e9f);
    // Soft saturation that rounds off peaks instead of clipping them.
    Wave& Saturate(float drive);

    // The finished clip: scaled so its loudest sample is peak × full scale (0 < peak < 1), and with its
    // first and last few milliseconds faded so it starts and ends in silence.
    std::shared_ptr<const engine::AudioClip> ToClip(std::string name, float peak) const;

private:
    std::vector<float> samples_;
    std::vector<float> scratch_; // one tone before its envelope
    std::uint32_t noise_ = 0x9E3779B9u;
};

} // namespace tolvane::sounds
