/*
 * Builds sounds from simple arithmetic and turns them into 16-bit clips. Add renders one raw tone
 * into scratch_ through Oscillate, shapes it with the envelope and sums it onto samples_; Mix sums
 * in another wave. The filters and Saturate rewrite samples_ in place, so they affect just what
 * was mixed in before them, and the order of chained calls is part of the sound. The float sum may
 * go beyond ±1 on the way, because ToClip measures the loudest sample and scales by it. noise_
 * runs on from one noise tone to the next, so inserting one changes those added after it.
 */
#include "scenes/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace tolvane::sounds {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kTableBits = 11;
constexpr std::uint32_t kTableSize = 1u << kTableBits;
// The fade at both ends of every clip, so that none starts or stops with a click.
constexpr float kEdgeFade = 0.003f;

// One sine cycle, made once on first use.
const std::array<float, kTableSize>& SineTable() {
    static const std::array<float, kTableSize> table = [] {
        std::array<float, kTableSize> t{};
        for (std::uint32_t i = 0; i < kTableSize; ++i)
            t[i] = std::sin(kTwoPi * static_cast<float>(i) / static_cast<float>(kTableSize));
        return t;
    }();
    return table;
}

// Rounds to the nearest sample and clamps to size: 0.5 s gives 11025. The clamp also turns the
// filters' huge default `to` into the wave's end. Callers that want no limit pass the largest
// size_t.
std::size_t SampleAt(float seconds, std::size_t size) {
    if (seconds <= 0.0f) return 0;
    return std::min(size, static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate) + 0.5f));
}

} // namespace

Wave::Wave(float seconds) : samples_(SampleAt(seconds, static_cast<std::size_t>(-1)), 0.0f) {
}

namespace {

// Phases are 32-bit fixed point that wrap by themselves: one cycle is 2^32.
constexpr float kCycle = 4294967296.0f;
// Leaves the top 11 bits of a phase as the table index: a quarter cycle, 0x40000000, shifts down
// to 512, where the sine is 1. No bounds check is needed, since the result cannot exceed 2047.
constexpr unsigned kShift = 32 - kTableBits;

// The tone's raw cycle, before its envelope, into out[0 … count). One loop per shape, so the loop body
// has no branch on the shape; a plain tone (no glide, no vibrato) steps its phase by a constant.
template <Shape S, bool Modulated>
void Oscillate(float* out, std::size_t count, const Tone& tone, float glideStep, std::uint32_t& noise) {
    const auto& table = SineTable();
    const float dt = 1.0f / static_cast<float>(kSampleRate);
    const std::uint32_t vibratoStep = static_cast<std::uint32_t>(tone.vibratoHz * dt * kCycle);
    // A step is capped at half a cycle, so the phase wraps at most every second sample; noise that
    // should change on each sample needs this flag. It looks at the starting frequency alone, even
    // when the tone glides.
    const bool everySample = tone.from >= static_cast<float>(kSampleRate);
    float hz = tone.from;
    std::uint32_t step = static_cast<std::uint32_t>(std::min(hz * dt, 0.5f) * kCycle);
    std::uint32_t phase = 0;
    std::uint32_t vibrato = 0;
    float held = 0.0f; // noise keeps its value for one cycle of the tone: pitched noise
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (Modulated) {
            // At most half a cycle a sample: no folding over.
            float cycles = std::min(hz * dt, 0.5f) * (1.0f + tone.vibratoDepth * table[vibrato >> kShift]);
            hz *= glideStep;
            vibrato += vibratoStep;
            step = static_cast<std::uint32_t>(cycles * kCycle);
        }
        // Kept to detect the wrap: unsigned overflow makes the new phase smaller than the old one,
        // which marks the start of a new cycle.
        const std::uint32_t previous = phase;
        phase += step;
        const float at = static_cast<float>(phase) * (1.0f / kCycle); // 0 … 1
        if constexpr (S == Shape::sine) out[i] = table[phase >> kShift];
        if constexpr (S == Shape::triangle) out[i] = 4.0f * std::abs(at - 0.5f) - 1.0f;
        if constexpr (S == Shape::square) out[i] = at < 0.5f ? 0.8f : -0.8f;
        if constexpr (S == Shape::saw) out[i] = 2.0f * at - 1.0f;
        if constexpr (S == Shape::noise) {
            // A 2205 Hz noise tone draws a new value about every 10 samples. The test for i == 0
            // gives the first cycle a value too, instead of the initial 0.
            if (everySample || phase < previous || i == 0) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                held = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            }
            out[i] = held;
        }
    }
}

template <bool Modulated>
void OscillateShape(float* out, std::size_t count, const Tone& tone, float glideStep, std::uint32_t& noise) {
    // The shape is chosen here once per tone, so that each sample loop is compiled for a single
    // shape.
    switch (tone.shape) {
    case Shape::sine:
        Oscillate<Shape::sine, Modulated>(out, count, tone, glideStep, noise);
        break;
    case Shape::triangle:
        Oscillate<Shape::triangle, Modulated>(out, count, tone, glideStep, noise);
        break;
    case Shape::square:
        Oscillate<Shape::square, Modulated>(out, count, tone, glideStep, noise);
        break;
    case Shape::saw:
        Oscillate<Shape::saw, Modulated>(out, count, tone, glideStep, noise);
        break;
    case Shape::noise:
        Oscillate<Shape::noise, Modulated>(out, count, tone, glideStep, noise);
        break;
    }
}

} // namespace

Wave& Wave::Add(float at, float length, const Tone& tone) {
    const std::size_t begin = SampleAt(at, samples_.size());
    if (begin >= samples_.size() || length <= 0.0f) return *this;
    // The envelope runs over the whole tone; a tone longer than the wave is cut off at its end.
    const std::size_t full = SampleAt(length, static_cast<std::size_t>(-1));
    const std::size_t count = std::min(full, samples_.size() - begin);
    if (count == 0) return *this;
    const float dt = 1.0f / static_cast<float>(kSampleRate);

    scratch_.resize(count);
    // The factor that, applied once a sample, takes the pitch from `from` to `to` over the full
    // length: 440 to 880 Hz in 1 s doubles it after 22050 steps. It uses length, not count, so a
    // tone cut off by the wave's end glides as it would uncut. A frequency of zero or less has no
    // logarithm and gives a steady pitch.
    const float glideStep =
        tone.from > 0.0f && tone.to > 0.0f ? std::exp(std::log(tone.to / tone.from) / length * dt) : 1.0f;
    if (glideStep != 1.0f || tone.vibratoDepth > 0.0f)
        OscillateShape<true>(scratch_.data(), count, tone, glideStep, noise_);
    else
        OscillateShape<false>(scratch_.data(), count, tone, glideStep, noise_);

    // The envelope in three stretches: the rise, the body that decays, the fade to silence at the end.
    const Envelope& e = tone.envelope;
    const std::size_t attack = SampleAt(e.attack, full);
    // When rise and fade don't both fit, the rise wins and the fade is shortened. A 0.1 s tone has
    // 2205 samples; an attack of 0.02 s and a release of 0.04 s leave the body samples 441 to
    // 1322.
    const std::size_t releaseFrom = std::max(attack, full - SampleAt(e.release, full));
    float* out = samples_.data() + begin;
    const float* raw = scratch_.data();
    const float level = tone.level;
    for (std::size_t i = 0; i < std::min(attack, count); ++i)
        out[i] += level * (static_cast<float>(i) / static_cast<float>(attack)) * raw[i];
    // Multiplying by this each sample gives e^-3, about 0.05, after decay seconds. The huge
    // default skips the sum and holds the level.
    const float decayStep = e.decay < 1.0e8f ? std::exp(-3.0f * dt / e.decay) : 1.0f;
    float decay = level;
    for (std::size_t i = attack; i < std::min(releaseFrom, count); ++i) {
        out[i] += decay * raw[i];
        decay *= decayStep;
    }
    // Zero if the rise fills the tone, but then the loop below has no samples and nothing is
    // divided by it. The fade starts from the level the decay has reached, so there is no jump.
    const float releaseLength = static_cast<float>(full - releaseFrom);
    for (std::size_t i = releaseFrom; i < count; ++i)
        out[i] += decay * (static_cast<float>(full - i) / releaseLength) * raw[i];
    return *this;
}

Wave& Wave::Mix(const Wave& other, float at, float level) {
    // At most the wave's size, so the subtraction below cannot wrap; a wave placed past the end
    // mixes in nothing.
    const std::size_t begin = SampleAt(at, samples_.size());
    const std::size_t count = std::min(other.samples_.size(), samples_.size() - begin);
    for (std::size_t i = 0; i < count; ++i)
        samples_[begin + i] += level * other.samples_[i];
    return *this;
}

Wave& Wave::LowPass(float cutoffHz, float from, float to) {
    // The share of the gap to the input closed per sample: about 0.25 for a 1000 Hz cutoff.
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(kSampleRate));
    const std::size_t end = SampleAt(to, samples_.size());
    float y = 0.0f;
    for (std::size_t i = SampleAt(from, samples_.size()); i < end; ++i) {
        y += a * (samples_[i] - y);
        samples_[i] = y;
    }
    return *this;
}

Wave& Wave::HighPass(float cutoffHz, float from, float to) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(kSampleRate));
    const std::size_t end = SampleAt(to, samples_.size());
    float low = 0.0f;
    for (std::size_t i = SampleAt(from, samples_.size()); i < end; ++i) {
        // The low part is updated first because it needs the unfiltered sample, which the next
        // line overwrites.
        low += a * (samples_[i] - low);
        samples_[i] -= low;
    }
    return *this;
}

Wave& Wave::Saturate(float drive) {
    // A rational curve close to tanh, flat beyond ±3: a fraction of tanh's cost per sample.
    for (float& s : samples_) {
        // At ±3 the curve gives exactly ±1 (3 × 36 / 108), so the clamp joins it without a step
        // and the output stays within ±1.
        const float x = std::clamp(drive * s, -3.0f, 3.0f);
        s = x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
    }
    return *this;
}

std::shared_ptr<const engine::AudioClip> Wave::ToClip(std::string name, float peak) const {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->samples.resize(samples_.size());

    float loudest = 0.0f;
    for (const float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    const float target = std::clamp(peak, 0.0f, 0.98f) * 32767.0f;
    // A silent or empty wave has no peak to scale by and stays at zero instead of dividing by it.
    const float scale = loudest > 0.0f ? target / loudest : 0.0f;
    const std::size_t n = samples_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float value = samples_[i] * scale;
        // The cast cuts towards zero, so half a unit is added away from zero first to round to
        // nearest.
        clip->samples[i] = static_cast<std::int16_t>(value + (value < 0.0f ? -0.5f : 0.5f));
    }
    // 66 samples at each end, or half of a very short clip, so the two fades don't overlap.
    const std::size_t fade = std::min(n / 2, SampleAt(kEdgeFade, n));
    for (std::size_t i = 0; i < fade; ++i) {
        const float edge = static_cast<float>(i) / static_cast<float>(fade);
        auto& first = clip->samples[i];
        auto& last = clip->samples[n - 1 - i];
        first = static_cast<std::int16_t>(static_cast<float>(first) * edge);
        last = static_cast<std::int16_t>(static_cast<float>(last) * edge);
    }
    return clip;
}

} // namespace tolvane::sounds
