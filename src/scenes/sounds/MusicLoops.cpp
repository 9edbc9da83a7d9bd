#include "scenes/sounds/MusicLoops.h"

#include "scenes/sounds/Synth.h"

#include <array>
#include <cmath>
#include <vector>

namespace tolvane::sounds {

namespace {

constexpr int kBars = 4;
constexpr int kBeatsPerBar = 4;
constexpr float kMusicPeak = 0.55f; // the music sits under the effects

float Hz(int midiNote) {
    return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f);
}

struct Note {
    float beat;
    float beats;
    int midi;
};

// One loop: a chord per bar (root and two more tones, as MIDI notes) and a melody.
struct Song {
    const char* name;
    float bpm;
    std::array<std::array<int, 3>, kBars> chords;
    std::vector<Note> melody;
    bool bells;    // the lead doubled an octave up, ringing; otherwise an octave down, softly
    bool busyHats; // hats on sixteenths rather than eighths
};

// The drum sounds, made once per loop and mixed in at each hit.
Wave Kick() {
    Wave w(0.18f);
    w.Add(0.0f, 0.18f, {160.0f, 45.0f, Shape::sine, 1.0f, {0.002f, 0.12f, 0.03f}});
    w.Add(0.0f, 0.01f, {22050.0f, 22050.0f, Shape::noise, 0.3f, {0.0f, 0.005f, 0.004f}});
    return w;
}

Wave Snare() {
    Wave w(0.16f);
    w.Add(0.0f, 0.16f, {22050.0f, 22050.0f, Shape::noise, 0.8f, {0.001f, 0.07f, 0.03f}});
    w.HighPass(1200.0f);
    w.Add(0.0f, 0.08f, {220.0f, 170.0f, Shape::triangle, 0.6f, {0.001f, 0.04f, 0.02f}});
    return w;
}

Wave Hat() {
    Wave w(0.05f);
    w.Add(0.0f, 0.05f, {22050.0f, 22050.0f, Shape::noise, 1.0f, {0.0f, 0.018f, 0.01f}});
    w.HighPass(6000.0f);
    return w;
}

std::shared_ptr<const engine::AudioClip> Render(const Song& song) {
    const float beat = 60.0f / song.bpm;
    const float loopSeconds = beat * static_cast<float>(kBars * kBeatsPerBar);
    // A note may ring this long at most past its written length; the last ones are cut to fit the loop.
    const auto fit = [&](float at, float length) { return std::fmin(length, loopSeconds - at); };

    // Every voice goes straight into the mix: triangles and sines need no filter, which keeps a loop to a
    // few passes over its samples.
    Wave mix(loopSeconds);
    for (const Note& n : song.melody) {
        const float at = n.beat * beat;
        const float length = fit(at, n.beats * beat);
        mix.Add(at, length,
                {Hz(n.midi), Hz(n.midi), Shape::triangle, 0.45f, {0.01f, 0.9f, 0.04f}, 5.5f, 0.004f});
        if (song.bells)
            mix.Add(at, length, {Hz(n.midi + 12), Hz(n.midi + 12), Shape::sine, 0.2f, {0.002f, 0.3f, 0.04f}});
        else // a softer octave below fills the lead out
            mix.Add(at, length, {Hz(n.midi - 12), Hz(n.midi - 12), Shape::sine, 0.15f, {0.01f, 0.9f, 0.04f}});
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& chord = song.chords[static_cast<std::size_t>(bar)];
        const float barStart = static_cast<float>(bar * kBeatsPerBar) * beat;
        // Chords as a rising sixteenth arpeggio over two octaves.
        for (int step = 0; step < kBeatsPerBar * 4; ++step) {
            const int tone = chord[static_cast<std::size_t>(step % 3)] + 12 * ((step / 3) % 2);
            const float at = barStart + static_cast<float>(step) * beat / 4.0f;
            mix.Add(at, fit(at, beat / 4.0f),
                    {Hz(tone + 12), Hz(tone + 12), Shape::triangle, 0.08f, {0.003f, 0.12f, 0.02f}});
        }
        // Bass on the eighths, root and octave in turn.
        for (int step = 0; step < kBeatsPerBar * 2; ++step) {
            const int tone = chord[0] - 24 + (step % 2 == 1 ? 12 : 0);
            const float at = barStart + static_cast<float>(step) * beat / 2.0f;
            mix.Add(at, fit(at, beat / 2.0f),
                    {Hz(tone), Hz(tone), Shape::triangle, 0.63f, {0.004f, 0.35f, 0.03f}});
        }
    }

    const Wave kick = Kick();
    const Wave snare = Snare();
    const Wave hat = Hat();
    const int hatsPerBeat = song.busyHats ? 4 : 2;
    const auto total = kBars * kBeatsPerBar;
    for (int b = 0; b < total; ++b) {
        const float at = static_cast<float>(b) * beat;
        // Kick on the even beats, snare on the odd ones; every drum dies away within a beat.
        if (b % 2 == 0)
            mix.Mix(kick, at, 0.75f);
        else
            mix.Mix(snare, at, 0.4f);
        for (int h = 0; h < hatsPerBeat; ++h)
            mix.Mix(hat, at + static_cast<float>(h) * beat / static_cast<float>(hatsPerBeat),
                    h == 0 ? 0.18f : 0.12f);
    }
    return mix.ToClip(song.name, kMusicPeak);
}

} // namespace

std::shared_ptr<const engine::AudioClip> BuildRunMusic() {
    Song song{"Background",
              120.0f,
              {{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}}, // C, G, Am, F
              {{0.0f, 0.5f, 76},  {0.5f, 0.5f, 79},  {1.0f, 1.0f, 84},  {2.0f, 0.5f, 79},  {2.5f, 0.5f, 76},
               {3.0f, 1.0f, 79},  {4.0f, 0.5f, 74},  {4.5f, 0.5f, 79},  {5.0f, 1.0f, 83},  {6.0f, 0.5f, 81},
               {6.5f, 0.5f, 79},  {7.0f, 1.0f, 74},  {8.0f, 0.5f, 72},  {8.5f, 0.5f, 76},  {9.0f, 1.0f, 81},
               {10.0f, 0.5f, 79}, {10.5f, 0.5f, 76}, {11.0f, 1.0f, 72}, {12.0f, 0.5f, 77}, {12.5f, 0.5f, 81},
               {13.0f, 0.5f, 84}, {13.5f, 0.5f, 81}, {14.0f, 1.0f, 79}, {15.0f, 0.5f, 74}, {15.5f, 0.5f, 71}},
              false,
              false};
    return Render(song);
}

std::shared_ptr<const engine::AudioClip> BuildBonusRoadMusic() {
    Song song{"RoadBonus",
              150.0f,
              {{{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}}}, // F, Dm, Bb, C
              {{0.0f, 0.5f, 77},  {0.5f, 0.5f, 81},  {1.0f, 0.5f, 84},  {1.5f, 0.5f, 89},  {2.0f, 1.0f, 88},
               {3.0f, 1.0f, 84},  {4.0f, 0.5f, 86},  {4.5f, 0.5f, 84},  {5.0f, 0.5f, 81},  {5.5f, 0.5f, 77},
               {6.0f, 1.0f, 81},  {7.0f, 1.0f, 74},  {8.0f, 0.5f, 82},  {8.5f, 0.5f, 81},  {9.0f, 0.5f, 77},
               {9.5f, 0.5f, 74},  {10.0f, 1.0f, 77}, {11.0f, 1.0f, 82}, {12.0f, 0.5f, 84}, {12.5f, 0.5f, 79},
               {13.0f, 0.5f, 76}, {13.5f, 0.5f, 79}, {14.0f, 1.0f, 84}, {15.0f, 1.0f, 88}},
              true,
              true};
    return Render(song);
}

} // namespace tolvane::sounds
