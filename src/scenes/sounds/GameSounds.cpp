/*
 * Synthesises the game's effects and gathers them, with two music loops built elsewhere, into one
 * GameSounds. An effect starts as a Wave of fixed length, layers tones into it at chosen start
 * times, and ends in ToClip with a name and a peak constant. Tone levels therefore balance the
 * layers, while the constant sets how loud the finished clip is. Order matters: a filter or
 * saturation works on what the Wave already holds, so layers added after it are untouched. The
 * builders share no state beyond the constants and the helpers.
 */
#include "scenes/sounds/GameSounds.h"

#include "scenes/sounds/MusicLoops.h"
#include "scenes/sounds/Synth.h"

namespace tolvane {

namespace {

using sounds::Envelope;
using sounds::Shape;
using sounds::Tone;
using sounds::Wave;

// How loud each kind of sound is at its peak, as a share of full scale.
constexpr float kLoud = 0.85f;  // crashes, the horn
constexpr float kNormal = 0.7f; // moves and power-ups
constexpr float kSoft = 0.5f;   // taps and pop-ups
constexpr float kFaint = 0.35f; // the pursuer far behind

constexpr float kWhite = 22050.0f; // noise that changes every sample

// Start and end frequency are the same, so the pitch holds still; with a 2 ms attack the note is
// struck rather than swelled, and decay decides how long it rings.
Tone Ping(float hz, float level, float decay) {
    return {hz, hz, Shape::sine, level, {0.002f, decay, 0.02f}};
}

// A rush of air: band-limited noise that swells and fades.
Wave Whoosh(float seconds, float low, float high) {
    Wave w(seconds);
    // Envelope times are shares of the length, so a rush keeps its contour at any duration: 0.16 s
    // gives a 0.048 s swell, a 0.096 s decay and a 0.064 s release.
    w.Add(0.0f, seconds,
          {kWhite, kWhite, Shape::noise, 1.0f, {seconds * 0.3f, seconds * 0.6f, seconds * 0.4f}});
    // The two cutoffs leave a band between low and high; SwipeMove keeps roughly 500 to 3500 Hz.
    // Expects low to be below high, or little sound would remain.
    w.LowPass(high).HighPass(low);
    return w;
}

GameSounds::Clip Button() {
    Wave w(0.07f);
    w.Add(0.0f, 0.07f, {900.0f, 1300.0f, Shape::sine, 1.0f, {0.001f, 0.035f, 0.01f}});
    // A 10 ms tick of noise on top of the rising tone gives the tap a hard edge.
    w.Add(0.0f, 0.01f, {kWhite, kWhite, Shape::noise, 0.2f, {0.0f, 0.004f, 0.003f}});
    return w.ToClip("Button", kSoft);
}

GameSounds::Clip TapPlay() {
    Wave w(0.35f);
    // Both notes are doubled an octave down at 0.4 (1046.5 / 2 = 523.25). The second pair enters
    // at 0.1 s, before the first ends at 0.15 s, so the two run together.
    w.Add(0.0f, 0.15f, Ping(1046.5f, 1.0f, 0.1f)).Add(0.0f, 0.15f, Ping(523.25f, 0.4f, 0.1f));
    w.Add(0.1f, 0.25f, Ping(1568.0f, 1.0f, 0.18f)).Add(0.1f, 0.25f, Ping(784.0f, 0.4f, 0.18f));
    return w.ToClip("TapPlay", kNormal);
}

GameSounds::Clip OpenBox() {
    Wave w(0.7f);
    w.Add(0.0f, 0.3f, {200.0f, 900.0f, Shape::saw, 0.5f, {0.02f, 0.25f, 0.05f}});
    // Filtered before the sparkle goes in: the saw sweep is dulled, while notes up to 2637 Hz stay
    // bright above the 1800 Hz cutoff.
    w.LowPass(1800.0f);
    const float sparkle[] = {1318.5f, 1568.0f, 2093.0f, 2637.0f};
    for (int i = 0; i < 4; ++i)
        w.Add(0.25f + 0.07f * static_cast<float>(i), 0.35f, Ping(sparkle[i], 0.6f, 0.2f));
    return w.ToClip("OpenBox", kNormal);
}

GameSounds::Clip SwipeMove() {
    return Whoosh(0.16f, 500.0f, 3500.0f).ToClip("SwipeMove", kSoft);
}

GameSounds::Clip SwipeUp() {
    Wave w = Whoosh(0.22f, 700.0f, 4500.0f);
    // The glide climbs for a jump, where SwipeDown's falls for a roll. It joins after Whoosh has
    // filtered its noise, so its low end survives the 700 Hz high-pass.
    w.Add(0.0f, 0.2f, {320.0f, 760.0f, Shape::triangle, 0.6f, {0.01f, 0.15f, 0.05f}});
    return w.ToClip("SwipeUp", kSoft);
}

GameSounds::Clip SwipeDown() {
    Wave w = Whoosh(0.24f, 250.0f, 2500.0f);
    w.Add(0.0f, 0.22f, {520.0f, 190.0f, Shape::triangle, 0.6f, {0.01f, 0.15f, 0.05f}});
    return w.ToClip("SwipeDown", kSoft);
}

GameSounds::Clip UpSkis() {
    Wave w(0.6f);
    const float rise[] = {523.25f, 659.25f, 784.0f, 1046.5f};
    // Notes start 0.06 s apart but last 0.2 s, so they overlap into a chord; the fourth starts at
    // 0.18 s, just ahead of the sweep at 0.2 s.
    for (int i = 0; i < 4; ++i)
        w.Add(0.06f * static_cast<float>(i), 0.2f,
              {rise[i], rise[i], Shape::square, 0.4f, {0.003f, 0.12f, 0.03f}});
    w.Add(0.2f, 0.4f, {300.0f, 1400.0f, Shape::saw, 0.35f, {0.01f, 0.3f, 0.1f}, 18.0f, 0.03f});
    w.LowPass(3500.0f);
    return w.ToClip("UpSkis", kNormal);
}

GameSounds::Clip Collider() {
    Wave w(0.25f);
    w.Add(0.0f, 0.25f, {130.0f, 55.0f, Shape::sine, 1.0f, {0.002f, 0.14f, 0.04f}});
    // Noise running from 3000 down to 800 instead of kWhite changes more slowly, which makes a
    // duller scrape over the thud.
    w.Add(0.0f, 0.08f, {3000.0f, 800.0f, Shape::noise, 0.5f, {0.001f, 0.04f, 0.02f}});
    return w.ToClip("Collider", kNormal);
}

GameSounds::Clip ColliderDie() {
    Wave w(0.9f);
    w.Add(0.0f, 0.9f, {kWhite, kWhite, Shape::noise, 1.0f, {0.001f, 0.35f, 0.2f}});
    // Softens the blast alone; the thump and the debris are added afterwards.
    w.LowPass(2500.0f);
    w.Add(0.0f, 0.6f, {110.0f, 35.0f, Shape::sine, 1.2f, {0.002f, 0.35f, 0.1f}});
    w.Add(0.05f, 0.4f, {4000.0f, 1500.0f, Shape::noise, 0.35f, {0.001f, 0.15f, 0.1f}}); // rattling debris
    // Comes last so that it drives blast, thump and debris together as one sound.
    w.Saturate(1.5f);
    return w.ToClip("ColliderDie", kLoud);
}

GameSounds::Clip Surprise() {
    Wave w(0.7f);
    w.Add(0.0f, 0.14f, {784.0f, 784.0f, Shape::square, 0.4f, {0.003f, 0.1f, 0.02f}});
    w.Add(0.13f, 0.5f, {1046.5f, 1046.5f, Shape::square, 0.4f, {0.003f, 0.35f, 0.1f}, 6.0f, 0.01f});
    w.Add(0.13f, 0.5f, {1318.5f, 1318.5f, Shape::square, 0.3f, {0.003f, 0.35f, 0.1f}, 6.0f, 0.01f});
    w.LowPass(3000.0f);
    // Five pings climb from 2637 to 3837 Hz, starting between 0.2 and 0.44 s. They follow the 3000
    // Hz low-pass, which would otherwise dull the upper ones.
    for (int i = 0; i < 5; ++i)
        w.Add(0.2f + 0.06f * static_cast<float>(i), 0.2f,
              Ping(2637.0f + 300.0f * static_cast<float>(i), 0.25f, 0.1f));
    return w.ToClip("Surprise", kNormal);
}

GameSounds::Clip ShowMessage() {
    Wave w(0.16f);
    w.Add(0.0f, 0.16f, {620.0f, 990.0f, Shape::triangle, 1.0f, {0.004f, 0.09f, 0.03f}});
    return w.ToClip("ShowMessage", kSoft);
}

GameSounds::Clip Rocket() {
    Wave w(1.1f);
    w.Add(0.0f, 1.1f, {kWhite, kWhite, Shape::noise, 1.0f, {0.05f, 0.8f, 0.3f}});
    w.LowPass(900.0f);
    w.Add(0.0f, 1.1f, {70.0f, 160.0f, Shape::saw, 0.5f, {0.05f, 0.8f, 0.3f}, 25.0f, 0.05f});
    // The noise has now been through two low-passes, 900 and 1500 Hz, but the saw through just
    // this one, so the engine tone stays clearer than the roar.
    w.LowPass(1500.0f).Saturate(1.4f);
    return w.ToClip("Rocket", kNormal);
}

GameSounds::Clip Cable() {
    Wave w(0.9f);
    w.Add(0.0f, 0.9f, {420.0f, 620.0f, Shape::saw, 0.5f, {0.03f, 0.7f, 0.2f}, 30.0f, 0.02f});
    w.Add(0.0f, 0.9f, {kWhite, kWhite, Shape::noise, 0.4f, {0.03f, 0.7f, 0.2f}});
    // Saw and noise are narrowed together to about 250 to 2800 Hz; the click below is added later
    // and stays sharp.
    w.LowPass(2800.0f).HighPass(250.0f);
    w.Add(0.0f, 0.06f, Ping(1760.0f, 0.5f, 0.04f)); // the hook clicking on
    return w.ToClip("Cable", kNormal);
}

GameSounds::Clip Trampoline() {
    Wave w(0.55f);
    w.Add(0.0f, 0.55f, {140.0f, 420.0f, Shape::sine, 1.0f, {0.003f, 0.35f, 0.08f}, 12.0f, 0.12f});
    // Stays an octave above the sine through the whole glide (280 to 840 against 140 to 420). Its
    // shorter decay lets the brightness fade first.
    w.Add(0.0f, 0.55f, {280.0f, 840.0f, Shape::triangle, 0.3f, {0.003f, 0.25f, 0.08f}, 12.0f, 0.12f});
    return w.ToClip("Trampoline", kNormal);
}

GameSounds::Clip BrokenGlass() {
    Wave w(0.8f);
    w.Add(0.0f, 0.25f, {kWhite, kWhite, Shape::noise, 1.0f, {0.001f, 0.08f, 0.05f}});
    w.HighPass(2500.0f);
    // Shards settling: short high rings at uneven moments.
    const float at[] = {0.03f, 0.09f, 0.14f, 0.22f, 0.3f, 0.41f, 0.52f};
    // Paired with the start times by index, so both arrays and the loop count of 7 must change
    // together. Levels drop by 0.05 a shard, from 0.5 to 0.2.
    const float hz[] = {3520.0f, 4186.0f, 2960.0f, 5274.0f, 3951.0f, 4699.0f, 3322.0f};
    for (int i = 0; i < 7; ++i)
        w.Add(at[i], 0.25f, Ping(hz[i], 0.5f - 0.05f * static_cast<float>(i), 0.08f));
    return w.ToClip("BrokenGlass", kLoud);
}

GameSounds::Clip ParReborn() {
    Wave w(0.9f);
    const float notes[] = {523.25f, 659.25f, 784.0f, 1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 7; ++i)
        w.Add(0.07f * static_cast<float>(i), 0.4f, Ping(notes[i], 0.5f, 0.3f));
    w.Add(0.0f, 0.9f, {kWhite, kWhite, Shape::noise, 0.15f, {0.3f, 0.4f, 0.3f}});
    // The lowest note, 523.25 Hz, lies above this cutoff, so it mainly thins the air noise under
    // the run of notes.
    w.HighPass(300.0f);
    return w.ToClip("ParReborn", kNormal);
}

GameSounds::Clip ParColSkis() {
    Wave w(0.55f);
    w.Add(0.0f, 0.12f, {kWhite, kWhite, Shape::noise, 1.0f, {0.001f, 0.04f, 0.03f}}); // the crack
    // Must precede the falling tone, which ends at 150 Hz and would lose its low end to this
    // filter.
    w.HighPass(900.0f);
    w.Add(0.05f, 0.5f, {900.0f, 150.0f, Shape::square, 0.4f, {0.005f, 0.3f, 0.1f}}); // the board dying
    w.LowPass(4000.0f);
    return w.ToClip("ParColSkis", kNormal);
}

GameSounds::Clip BonusText() {
    Wave w(0.45f);
    const float notes[] = {1318.5f, 1568.0f, 2093.0f};
    // The last note starts at 0.16 s and ends at 0.44 s, just inside the 0.45 s Wave; another note
    // would need a longer one.
    for (int i = 0; i < 3; ++i)
        w.Add(0.08f * static_cast<float>(i), 0.28f, Ping(notes[i], 0.7f, 0.2f));
    return w.ToClip("BonusText", kSoft);
}

GameSounds::Clip EatBonusBox() {
    Wave w(0.4f);
    w.Add(0.0f, 0.12f, {260.0f, 180.0f, Shape::triangle, 0.8f, {0.002f, 0.07f, 0.03f}}); // the box
    w.Add(0.04f, 0.3f, Ping(1568.0f, 0.6f, 0.15f)).Add(0.1f, 0.3f, Ping(2093.0f, 0.6f, 0.18f));
    return w.ToClip("EatBonusBox", kNormal);
}

// The pursuer whistles: a trill at the start, two sharp blasts when close, one low call when behind.
GameSounds::Clip PoStart() {
    Wave w(0.7f);
    // A decay of 1 s outlasts the 0.7 s clip, so the whistle holds up until its release instead of
    // dying away like a struck note.
    w.Add(0.0f, 0.7f, {2100.0f, 2000.0f, Shape::sine, 1.0f, {0.02f, 1.0f, 0.1f}, 28.0f, 0.05f});
    w.Add(0.0f, 0.7f, {kWhite, kWhite, Shape::noise, 0.08f, {0.02f, 1.0f, 0.1f}});
    return w.ToClip("PoStart", kNormal);
}

GameSounds::Clip PoNear() {
    Wave w(0.42f);
    // Blasts of 0.17 s start 0.2 s apart, which keeps them two separate calls.
    for (int i = 0; i < 2; ++i)
        w.Add(0.2f * static_cast<float>(i), 0.17f,
              {2300.0f, 2250.0f, Shape::sine, 1.0f, {0.01f, 0.5f, 0.03f}, 30.0f, 0.03f});
    return w.ToClip("PoNear", kNormal);
}

GameSounds::Clip PoFar() {
    Wave w(0.5f);
    w.Add(0.0f, 0.5f, {1700.0f, 1350.0f, Shape::sine, 1.0f, {0.03f, 0.6f, 0.15f}});
    w.LowPass(2500.0f);
    return w.ToClip("PoFar", kFaint);
}

GameSounds::Clip EatCoin() {
    Wave w(0.2f);
    // The long decay keeps this first note nearly level for its 0.06 s; the higher one takes over
    // exactly where it ends and fills the remaining 0.14 s.
    w.Add(0.0f, 0.06f, {987.8f, 987.8f, Shape::square, 0.5f, {0.001f, 1.0f, 0.005f}});
    w.Add(0.06f, 0.14f, {1318.5f, 1318.5f, Shape::square, 0.5f, {0.001f, 0.1f, 0.03f}});
    w.LowPass(5000.0f);
    // Uses the shared constant because this name is what marks a coin sound; a different name here
    // would lose the rising pitch of a streak.
    return w.ToClip(GameSounds::kCoinClipName, kSoft);
}

GameSounds::Clip EatItem() {
    Wave w(0.4f);
    const float notes[] = {784.0f, 1046.5f, 1318.5f, 1568.0f};
    for (int i = 0; i < 4; ++i)
        w.Add(0.05f * static_cast<float>(i), 0.2f,
              {notes[i], notes[i], Shape::square, 0.4f, {0.002f, 0.12f, 0.03f}});
    // Rounds off the square notes before the 3136 Hz ping is laid on top.
    w.LowPass(4000.0f);
    w.Add(0.15f, 0.25f, Ping(3136.0f, 0.3f, 0.12f));
    return w.ToClip("EatItem", kNormal);
}

GameSounds::Clip TrainHorn() {
    Wave w(1.3f);
    // The enormous decay time means no audible fall, so the horn holds a steady level between its
    // 0.06 s attack and 0.3 s release. The three voices share it and so swell and stop as one
    // chord.
    const Envelope blow{0.06f, 1.0e9f, 0.3f};
    w.Add(0.0f, 1.3f, {277.2f, 277.2f, Shape::saw, 0.5f, blow, 4.0f, 0.003f});
    w.Add(0.0f, 1.3f, {349.2f, 349.2f, Shape::saw, 0.5f, blow, 4.5f, 0.003f});
    w.Add(0.0f, 1.3f, {415.3f, 415.3f, Shape::saw, 0.35f, blow, 5.0f, 0.003f});
    w.LowPass(1400.0f).LowPass(2500.0f);
    return w.ToClip("TrainHorn", kLoud);
}

} // namespace

// Each call synthesises everything again, so build once and keep the result. A new sound needs a
// field, a builder and an assignment here; without the assignment its pointer stays null.
GameSounds BuildGameSounds() {
    GameSounds s;
    s.audioBackgrond = sounds::BuildRunMusic();
    s.audioRoadBonus = sounds::BuildBonusRoadMusic();
    s.audioButton = Button();
    s.audioTapPlay = TapPlay();
    s.audioOpenBox = OpenBox();
    s.audioSwipeMove = SwipeMove();
    s.audioSwipeUp = SwipeUp();
    s.audioSwipeDown = SwipeDown();
    s.audioUpSkis = UpSkis();
    s.audioCollider = Collider();
    s.audioColliderDie = ColliderDie();
    s.audioSurprise = Surprise();
    s.audioShowMessage = ShowMessage();
    s.audioRocket = Rocket();
    s.audioCable = Cable();
    s.audioTrapoline = Trampoline();
    s.audioBrokenGlass = BrokenGlass();
    s.audioParReborn = ParReborn();
    s.audioParColSkis = ParColSkis();
    s.audioBonusText = BonusText();
    s.audioEatBonusBox = EatBonusBox();
    s.audioPoStart = PoStart();
    s.audioPoNear = PoNear();
    s.audioPoFar = PoFar();
    s.eatCoin = EatCoin();
    s.eatItem = EatItem();
    s.trainHorn = TrainHorn();
    return s;
}

} // namespace tolvane
