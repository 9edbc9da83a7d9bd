/*
 * Makes the animation clips of the heroes and the pursuer in code, out of a small stock of
 * whole-body poses. A base pose such as a stride or a tuck is restyled by a variant function for
 * what the hero holds or rides, and MakeClip turns a list of timed poses into bone tracks. Hero
 * clips are made once per hip height and then copied field by field into each hero, while the
 * pursuer's are made on each call. MakeClip reads the hip height from a shared variable, which has
 * to be set before the first clip of a set is made.
 */
#include "scenes/characters/CharacterClips.h"

#include "platform/animation/AnimationClip.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"
#include "scenes/characters/CharacterRig.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clip = std::shared_ptr<const engine::AnimationClip>;
using engine::WrapMode;

// A whole-body pose: Euler angles (degrees) of every bone and the hips' rise above their rest height.
// Positive x swings a limb backwards (a leg behind the body), negative forwards; z spreads it sideways.
struct Pose {
    // Both hip values are offsets: MakeClip adds the rise to the rest height, so -0.7 lowers the
    // hips by 0.7 whatever the build. A member left at zero is still written as a key, so a limb
    // that a pose does not mention goes to zero rotation.
    float hipRise = 0.0f;
    float hipForward = 0.0f;
    glm::vec3 body{0.0f}, head{0.0f};
    // Left and right mirror each other in z: negative spreads a left limb outwards, positive a
    // right one, like the arms at -8 and 8 in Stride. To mirror a pose, flip z and keep x.
    glm::vec3 armLeft{0.0f}, armRight{0.0f}, handLeft{0.0f}, handRight{0.0f};
    glm::vec3 legLeft{0.0f}, legRight{0.0f}, footLeft{0.0f}, footRight{0.0f};
};

using Keys = std::vector<std::pair<float, Pose>>; // key times as fractions of the clip's length

// The hip height of the proportions whose clips are being made (clips pin the hips' height).
float gHipRest = 0.0f;

// A clip that lasts `seconds` when played at `playSpeed` (clip time runs playSpeed times faster).
Clip MakeClip(const std::string& name, float seconds, float playSpeed, WrapMode wrap, const Keys& keys) {
    // The seconds are time as seen in play, so the clip is made longer by its play speed: 0.42
    // seconds at 1.75 gives a length of 0.735. Played at another speed, it lasts its length
    // divided by that speed.
    const float length = seconds * playSpeed;
    auto clip = std::make_shared<engine::AnimationClip>(name, length, wrap);
    // Writes one bone's rotation for every key, with the pose member picked by pointer. These
    // bones get no position keys, so the clip says nothing about where they sit on the body.
    auto track = [&](std::string_view bone, auto member) {
        engine::BoneTrack& t = clip->AddTrack(std::string(bone));
        for (const auto& [at, pose] : keys)
            t.RotationEuler(at * length, pose.*member);
    };
    using namespace rig_bones;
    // The body is the one bone with position keys, which is how crouches and falls move the
    // figure. The height written is absolute, so a clip made for one hip height would lift or sink
    // a hero of another. The track is filled before the next one is added, so the reference is not
    // used after that.
    engine::BoneTrack& body = clip->AddTrack(std::string(kBody));
    for (const auto& [at, pose] : keys) {
        body.Position(at * length, {0.0f, gHipRest + pose.hipRise, pose.hipForward});
        body.RotationEuler(at * length, pose.body);
    }
    track(kHead, &Pose::head);
    track(kArmLeft, &Pose::armLeft);
    track(kArmRight, &Pose::armRight);
    track(kHandLeft, &Pose::handLeft);
    track(kHandRight, &Pose::handRight);
    track(kLegLeft, &Pose::legLeft);
    track(kLegRight, &Pose::legRight);
    track(kFootLeft, &Pose::footLeft);
    track(kFootRight, &Pose::footRight);
    return clip;
}

// --- pose families -------------------------------------------------------------------------------------

Pose Stride(float phase) { // phase -1 … 1: the left leg forward at -1
    Pose p;
    p.body = {12.0f, 0.0f, 0.0f};
    // The rise peaks at 0.08 at phase 0, where the legs pass each other, and is 0 at both ends of
    // the stride.
    p.hipRise = 0.08f * (1.0f - phase * phase);
    p.legLeft = {45.0f * phase, 0.0f, 0.0f};
    p.legRight = {-45.0f * phase, 0.0f, 0.0f};
    // Just the leg behind the body bends its foot. At phase 0.5 the left leg is at 22.5 and its
    // foot at 17.5, while the right foot stays at 0.
    p.footLeft = {phase > 0.0f ? 35.0f * phase : 0.0f, 0.0f, 0.0f};
    p.footRight = {phase < 0.0f ? -35.0f * phase : 0.0f, 0.0f, 0.0f};
    // Each arm swings against the leg on its own side: at phase -1 the left leg is forward at -45
    // and the left arm back at 40.
    p.armLeft = {-40.0f * phase, 0.0f, -8.0f};
    p.armRight = {40.0f * phase, 0.0f, 8.0f};
    p.handLeft = {-30.0f, 0.0f, 0.0f};
    p.handRight = {-30.0f, 0.0f, 0.0f};
    return p;
}

// The phase runs -1, 0, 1, 0, -1 over one cycle, and the last key equals the first so that a loop
// closes without a jump. The variant is applied to each key separately, so whatever it reads from
// the stride keeps moving.
Keys RunCycle(Pose (*variant)(Pose)) {
    return {{0.0f, variant(Stride(-1.0f))},
            {0.25f, variant(Stride(0.0f))},
            {0.5f, variant(Stride(1.0f))},
            {0.75f, variant(Stride(0.0f))},
            {1.0f, variant(Stride(-1.0f))}};
}

// The identity variant. Jumps, Rolls and Fall also compare their variant with this function's
// address.
Pose Plain(Pose p) {
    return p;
}
Pose Magnet(Pose p) { // the right hand holds the magnet up in front
    p.armRight = {-110.0f, 0.0f, 10.0f};
    p.handRight = {0.0f, 0.0f, 0.0f};
    return p;
}
Pose Board(Pose p) { // standing sideways on the hoverboard, knees bent, arms out
    // Starts from an empty pose, so of the input just the hip rise and the forward swing of the
    // arms come through. Changes to the legs or body of Stride, Tuck or Slide therefore do not
    // show on the board.
    Pose b;
    b.hipRise = -0.22f - 0.04f * p.hipRise;
    b.body = {18.0f, 25.0f, 0.0f};
    b.head = {-10.0f, -25.0f, 0.0f};
    b.legLeft = {-30.0f, 0.0f, -12.0f};
    b.legRight = {-30.0f, 0.0f, 12.0f};
    b.footLeft = {30.0f, 0.0f, 0.0f};
    b.footRight = {30.0f, 0.0f, 0.0f};
    // The running swing of 40 to -40 becomes a spread of -51 to -59, a slight balancing motion.
    // The right arm moves between 51 and 59 in step with it, because the two swings have opposite
    // signs.
    b.armLeft = {0.0f, 0.0f, -55.0f + p.armLeft.x * 0.1f};
    b.armRight = {0.0f, 0.0f, 55.0f + p.armRight.x * 0.1f};
    return b;
}
// Magnet goes on last, here and in the rocket and bike versions. It replaces the right arm and
// hand alone, and the riding pose sets that arm itself, so the other order would lose the raised
// magnet.
Pose BoardMagnet(Pose p) {
    return Magnet(Board(p));
}
Pose Rocket(Pose p) { // leaning into the jetpack, legs trailing
    Pose r;
    r.body = {35.0f, 0.0f, 0.0f};
    r.head = {-30.0f, 0.0f, 0.0f};
    // A fraction of the stride is kept so that the legs still sway: 45 degrees becomes 6.75, and
    // each leg moves between 13.25 and 26.75.
    r.legLeft = {20.0f + p.legLeft.x * 0.15f, 0.0f, 0.0f};
    r.legRight = {20.0f + p.legRight.x * 0.15f, 0.0f, 0.0f};
    r.footLeft = {40.0f, 0.0f, 0.0f};
    r.footRight = {40.0f, 0.0f, 0.0f};
    r.armLeft = {-20.0f, 0.0f, -20.0f};
    r.armRight = {-20.0f, 0.0f, 20.0f};
    return r;
}
Pose RocketMagnet(Pose p) {
    return Magnet(Rocket(p));
}
Pose Bike(Pose p) { // seated on the hoverbike, hands on the bars
    Pose c;
    // The hip rise is all that is read from the input, so the run shows on the bike as a tiny bob
    // of 0.0024 with the limbs still.
    c.hipRise = -0.35f + 0.03f * p.hipRise;
    c.body = {20.0f, 0.0f, 0.0f};
    c.legLeft = {-80.0f, 0.0f, -8.0f};
    c.legRight = {-80.0f, 0.0f, 8.0f};
    c.footLeft = {80.0f, 0.0f, 0.0f};
    c.footRight = {80.0f, 0.0f, 0.0f};
    c.armLeft = {-65.0f, 0.0f, -10.0f};
    c.armRight = {-65.0f, 0.0f, 10.0f};
    return c;
}
Pose BikeMagnet(Pose p) {
    return Magnet(Bike(p));
}
Pose Trampoline(Pose p) { // arms flung up, legs together
    Pose t;
    // Both arms follow the left leg's swing with opposite signs, so they open and close together:
    // a leg at -45 gives -19.5 and 19.5, a leg at 45 gives -10.5 and 10.5.
    t.armLeft = {-170.0f, 0.0f, -15.0f + p.legLeft.x * 0.1f};
    t.armRight = {-170.0f, 0.0f, 15.0f - p.legLeft.x * 0.1f};
    t.legLeft = {-10.0f, 0.0f, -5.0f};
    t.legRight = {-10.0f, 0.0f, 5.0f};
    t.footLeft = {30.0f, 0.0f, 0.0f};
    t.footRight = {30.0f, 0.0f, 0.0f};
    return t;
}
Pose Bonus(Pose p) { // running with arms spread like wings
    // Legs, hands, lean and bounce of the stride stay as they are.
    p.armLeft = {0.0f, 0.0f, -80.0f};
    p.armRight = {0.0f, 0.0f, 80.0f};
    return p;
}

// Ball starts from this pose as well, so a change to the limbs here also shows in the tumbling
// roll and the somersault.
Pose Tuck() {
    Pose p;
    p.hipRise = 0.2f;
    p.body = {-10.0f, 0.0f, 0.0f};
    p.legLeft = {-75.0f, 0.0f, -6.0f};
    p.legRight = {-60.0f, 0.0f, 6.0f};
    p.footLeft = {90.0f, 0.0f, 0.0f};
    p.footRight = {80.0f, 0.0f, 0.0f};
    p.armLeft = {-150.0f, 0.0f, -20.0f};
    p.armRight = {-120.0f, 0.0f, 25.0f};
    return p;
}
Pose Spread() { // the jump's second variant: a star
    Pose p;
    p.hipRise = 0.15f;
    p.legLeft = {0.0f, 0.0f, -35.0f};
    p.legRight = {0.0f, 0.0f, 35.0f};
    p.armLeft = {0.0f, 0.0f, -140.0f};
    p.armRight = {0.0f, 0.0f, 140.0f};
    return p;
}
Pose Slide() { // the roll: low, leaning back, legs out in front
    Pose p;
    p.hipRise = -0.7f;
    p.body = {-55.0f, 0.0f, 0.0f};
    p.head = {35.0f, 0.0f, 0.0f};
    p.legLeft = {-80.0f, 0.0f, 0.0f};
    p.legRight = {-65.0f, 0.0f, 0.0f};
    p.armLeft = {-40.0f, 0.0f, -35.0f};
    p.armRight = {-40.0f, 0.0f, 35.0f};
    return p;
}
Pose Ball(float turn) { // the roll's second variant: a forward tumble
    Pose p = Tuck();
    p.hipRise = -0.55f;
    p.body = {turn, 0.0f, 0.0f};
    return p;
}
Pose Flail(float phase) { // falling: arms windmilling, legs apart
    Pose p;
    p.body = {-8.0f, 0.0f, 0.0f};
    // Phase 1 puts the left arm at -110 and the right at -190, and phase -1 swaps them. The legs
    // trade places in the same way between -10 and -40.
    p.armLeft = {-150.0f + 40.0f * phase, 0.0f, -30.0f};
    p.armRight = {-150.0f - 40.0f * phase, 0.0f, 30.0f};
    p.legLeft = {-25.0f + 15.0f * phase, 0.0f, -10.0f};
    p.legRight = {-25.0f - 15.0f * phase, 0.0f, 10.0f};
    return p;
}
Pose Lean(Pose p, float side) { // side -1 left, +1 right: the lean into a lane change
    // The lean is added to the pose, so the style's own angles survive. Body and head tilt grow
    // with the size of side, but the arm reacts to its sign alone: at 1.4 the body tilts by -30.8
    // and the right arm still moves out by 25.
    p.body.z += -22.0f * side;
    p.head.z += 10.0f * side;
    p.armLeft.z += side < 0.0f ? -25.0f : 0.0f;
    p.armRight.z += side > 0.0f ? 25.0f : 0.0f;
    return p;
}

// The peak comes a little before the middle, which makes the way back the slower part: in a lane
// change of 0.32 seconds it is reached after 0.144.
Keys Once(const Pose& from, const Pose& peak, const Pose& to) {
    return {{0.0f, from}, {0.45f, peak}, {1.0f, to}};
}

// --- the clip set ----------------------------------------------------------------------------------------

// The play speeds the hero starts its clips at (its clip speed factor 3 times each action's factor,
// running clips capped at 1.75), so that the clips below last the given seconds.
constexpr float kRunSpeed = 1.75f;
// This comes to 5.25, so a jump meant to last 0.8 seconds is made 4.2 long. If the hero's play
// speed changes, the constant has to follow, or the jump will last a different time.
constexpr float kJumpSpeed = 3.0f * 1.75f;
constexpr float kPowerJumpSpeed = 3.0f * 2.0f;
constexpr float kSideSpeed = 3.0f * 0.75f;
constexpr float kOnceSpeed = 3.0f;
constexpr float kMenuSpeed = 1.0f;

struct HeroClipLibrary {
    std::vector<Clip> all;
    // Hands the clip back so that it can be stored and assigned to a hero's field in one
    // expression.
    Clip Add(Clip clip) {
        all.push_back(clip);
        return clip;
    }
};

Clip Run(HeroClipLibrary& lib, const char* name, Pose (*variant)(Pose)) {
    return lib.Add(MakeClip(name, 0.42f, kRunSpeed, WrapMode::Loop, RunCycle(variant)));
}

Clip Side(HeroClipLibrary& lib, const char* name, Pose (*variant)(Pose), float side) {
    // The clip starts and ends at mid-stride, a pose that the run cycle of the same variant also
    // passes through, so the two fit together.
    const Pose base = variant(Stride(0.0f));
    return lib.Add(MakeClip(name, 0.32f, kSideSpeed, WrapMode::Once, Once(base, Lean(base, side), base)));
}

std::vector<Clip> Jumps(HeroClipLibrary& lib, const std::string& name, Pose (*variant)(Pose), float speed,
                        float seconds) {
    const Pose land = variant(Stride(0.0f));
    // Magnet changes one arm of the tuck, but Board keeps just its hip rise and arm swing. On a
    // board the two jumps thus differ mainly in the arms: about -70 and 43 for the tuck, -55 and
    // 55 for the star.
    const Pose tuck = variant == Plain ? Tuck() : variant(Tuck());
    const Pose star = variant == Plain ? Spread() : variant(Spread());
    return {lib.Add(MakeClip(name + "A", seconds, speed, WrapMode::Once, Once(land, tuck, land))),
            lib.Add(MakeClip(name + "B", seconds, speed, WrapMode::Once, Once(land, star, land)))};
}

std::vector<Clip> PowerJumps(HeroClipLibrary& lib, const std::string& name, Pose (*variant)(Pose)) {
    // A looping somersault while the shoes carry the hero up.
    Keys flip;
    // Five keys a quarter turn apart take the body from 0 to -360, which is the same orientation
    // again, so the loop closes.
    for (int i = 0; i <= 4; ++i)
        flip.push_back({i / 4.0f, variant(Ball(-90.0f * static_cast<float>(i)))});
    // Ball sets the hips 0.55 low for a roll on the ground. Here the hero is in the air, so they
    // are raised once the variant has been applied.
    for (auto& [at, pose] : flip)
        pose.hipRise = 0.2f;
    // Begins and ends spread, with the tuck in the middle, so this one loops cleanly too.
    Keys star = {{0.0f, variant(Spread())}, {0.5f, variant(Tuck())}, {1.0f, variant(Spread())}};
    return {lib.Add(MakeClip(name + "A", 0.45f, kPowerJumpSpeed, WrapMode::Loop, flip)),
            lib.Add(MakeClip(name + "B", 0.45f, kPowerJumpSpeed, WrapMode::Loop, star))};
}

std::vector<Clip> Rolls(HeroClipLibrary& lib, const std::string& name, Pose (*variant)(Pose)) {
    const Pose stand = variant(Stride(0.0f));
    // On a board the deep crouch of the slide hardly comes through: a rise of -0.7 ends up as
    // -0.192, close to the normal riding height.
    const Pose slide = variant == Plain ? Slide() : variant(Slide());
    Keys tumble;
    for (int i = 0; i <= 4; ++i)
        tumble.push_back({i / 4.0f, Ball(-90.0f * static_cast<float>(i))});
    // The end keys give way to the standing pose, so the roll starts and finishes upright. The
    // three inner keys at -90, -180 and -270 carry the turn and are the same for every variant, so
    // a hero with the magnet has that arm up just at the ends.
    tumble.front().second = stand;
    tumble.back().second = stand;
    // The slide is reached after 0.14 seconds and its key is repeated at 0.56, which holds the
    // hero low in between.
    return {lib.Add(MakeClip(name + "A", 0.7f, kOnceSpeed, WrapMode::Once,
                             {{0.0f, stand}, {0.2f, slide}, {0.8f, slide}, {1.0f, stand}})),
            lib.Add(MakeClip(name + "B", 0.7f, kOnceSpeed, WrapMode::Once, tumble))};
}

Clip Fall(HeroClipLibrary& lib, const char* name, Pose (*variant)(Pose)) {
    // The arms trade heights and trade back. Bike reads nothing but the hip rise, which Flail
    // leaves at 0, so for the bike both poses are equal and the clip is a still.
    const Pose a = variant == Plain ? Flail(-1.0f) : variant(Flail(-1.0f));
    const Pose b = variant == Plain ? Flail(1.0f) : variant(Flail(1.0f));
    return lib.Add(MakeClip(name, 0.6f, kOnceSpeed, WrapMode::Once, {{0.0f, a}, {0.5f, b}, {1.0f, a}}));
}

Clip Pose1(HeroClipLibrary& lib, const char* name, float seconds, float speed, WrapMode wrap,
           const Keys& keys) {
    return lib.Add(MakeClip(name, seconds, speed, wrap, keys));
}

void Library(HeroController& out, float hipHeight) {
    // One set per hip height: characters of the same build share their clips.
    struct Set {
        HeroClipLibrary lib;
        // A controller that belongs to no game object and serves as a container with one field per
        // clip, so the copy at the end pairs fields of the same name.
        std::unique_ptr<HeroController> clips = std::make_unique<HeroController>();
    };
    // Static, so the sets stay until the program ends and later heroes can reuse them. The key is
    // compared as an exact float: heights that differ in the last digit get separate sets.
    static std::map<float, Set> sets;
    // This has to be read before the next line, because operator[] inserts a missing key and the
    // new, empty set would then count as built.
    const bool built = sets.count(hipHeight) > 0;
    Set& set = sets[hipHeight];
    HeroClipLibrary& lib = set.lib;
    if (!built) {
        // Comes before the first clip, since MakeClip writes this height into every body key.
        gHipRest = hipHeight;
        HeroController& h = *set.clips;
        h.aniRunNormal = Run(lib, "RunNormal", Plain);
        h.aniRunMagnet = Run(lib, "RunMagnet", Magnet);
        h.aniRunSkis = Run(lib, "RunSkis", Board);
        h.aniRunSkisMagnet = Run(lib, "RunSkisMagnet", BoardMagnet);
        h.aniRunRocket = Run(lib, "RunRocket", Rocket);
        h.aniRunRocketMagnet = Run(lib, "RunRocketMagnet", RocketMagnet);
        h.aniRunCable = Run(lib, "RunCable", Bike);
        h.aniRunCableMagnet = Run(lib, "RunCableMagnet", BikeMagnet);
        // The trampoline clip plays once as the hero springs up; the hang holds its last pose.
        h.aniRunJumper =
            Pose1(lib, "RunJumper", 1.0f, kOnceSpeed, WrapMode::Once,
                  {{0.0f, Tuck()}, {0.3f, Trampoline(Stride(-1.0f))}, {1.0f, Trampoline(Stride(1.0f))}});
        // A single stride cycle stretched over 1.2 seconds and played once, unlike the other
        // running clips made from RunCycle, which loop.
        h.aniRunBonus = Pose1(lib, "RunBonus", 1.2f, kOnceSpeed, WrapMode::Once, RunCycle(Bonus));

        h.aniJumpNormal = Jumps(lib, "JumpNormal", Plain, kJumpSpeed, 0.8f);
        h.aniJumpMagnet = Jumps(lib, "JumpMagnet", Magnet, kJumpSpeed, 0.8f);
        h.aniJumpPower = PowerJumps(lib, "JumpPower", Plain);
        h.aniJumpMagnetPower = PowerJumps(lib, "JumpMagnetPower", Magnet);
        h.aniJumpSkis = Jumps(lib, "JumpSkis", Board, kJumpSpeed, 0.8f);
        h.aniJumpSkisMagnet = Jumps(lib, "JumpSkisMagnet", BoardMagnet, kJumpSpeed, 0.8f);
        // On a board the power jump uses the poses of the ordinary board jump, stretched from 0.8
        // to 1 second. The somersault belongs to the jumps without a board.
        h.aniJumpSkisPower = Jumps(lib, "JumpSkisPower", Board, kJumpSpeed, 1.0f);
        h.aniJumpSkisMagnetPower = Jumps(lib, "JumpSkisMagnetPower", BoardMagnet, kJumpSpeed, 1.0f);

        h.aniDownNormal = Rolls(lib, "DownNormal", Plain);
        h.aniDownMagnet = Rolls(lib, "DownMagnet", Magnet);
        h.aniDownSkis = Rolls(lib, "DownSkis", Board);
        h.aniDownSkisMagnet = Rolls(lib, "DownSkisMagnet", BoardMagnet);

        h.aniLeftNormal = Side(lib, "LeftNormal", Plain, -1.0f);
        h.aniRightNormal = Side(lib, "RightNormal", Plain, 1.0f);
        h.aniLeftMagnet = Side(lib, "LeftMagnet", Magnet, -1.0f);
        h.aniRightMagnet = Side(lib, "RightMagnet", Magnet, 1.0f);
        h.aniLeftSkis = Side(lib, "LeftSkis", Board, -1.0f);
        h.aniRightSkis = Side(lib, "RightSkis", Board, 1.0f);
        h.aniLeftSkisMagnet = Side(lib, "LeftSkisMagnet", BoardMagnet, -1.0f);
        h.aniRightSkisMagnet = Side(lib, "RightSkisMagnet", BoardMagnet, 1.0f);
        h.aniLeftRocket = Side(lib, "LeftRocket", Rocket, -1.0f);
        h.aniRightRocket = Side(lib, "RightRocket", Rocket, 1.0f);
        h.aniLeftRocketMagnet = Side(lib, "LeftRocketMagnet", RocketMagnet, -1.0f);
        h.aniRightRocketMagnet = Side(lib, "RightRocketMagnet", RocketMagnet, 1.0f);
        // The bike has two clips for each side. The second leans 1.4 times as far, 30.8 degrees
        // against 22.
        h.aniLeftCable = {Side(lib, "LeftCableA", Bike, -1.0f), Side(lib, "LeftCableB", Bike, -1.4f)};
        h.aniRightCable = {Side(lib, "RightCableA", Bike, 1.0f), Side(lib, "RightCableB", Bike, 1.4f)};
        h.aniLeftCableMagnet = {Side(lib, "LeftCableMagnetA", BikeMagnet, -1.0f),
                                Side(lib, "LeftCableMagnetB", BikeMagnet, -1.4f)};
        h.aniRightCableMagnet = {Side(lib, "RightCableMagnetA", BikeMagnet, 1.0f),
                                 Side(lib, "RightCableMagnetB", BikeMagnet, 1.4f)};

        const auto wall = [&](const char* name, Pose (*variant)(Pose), float side) {
            const Pose base = variant(Stride(0.0f));
            // For the left wall side is -1, which makes the lean 1.6: the body tilts by -35.2
            // degrees, the opposite way to a left lane change, and it is the right arm that goes
            // out.
            Pose ride = Lean(base, -side * 1.6f); // leaning away from the wall it rides
            // Lowers the riding crouch further, from about -0.22 to -0.32.
            ride.hipRise -= 0.1f;
            return Pose1(lib, name, 0.6f, kOnceSpeed, WrapMode::Once, Once(base, ride, base));
        };
        h.aniLeftSkisWall = wall("LeftSkisWall", Board, -1.0f);
        h.aniRightSkisWall = wall("RightSkisWall", Board, 1.0f);
        h.aniLeftSkisWallMagnet = wall("LeftSkisWallMagnet", BoardMagnet, -1.0f);
        h.aniRightSkisWallMagnet = wall("RightSkisWallMagnet", BoardMagnet, 1.0f);

        h.aniFallNormal = Fall(lib, "FallNormal", Plain);
        h.aniFallMagnet = Fall(lib, "FallMagnet", Magnet);
        h.aniFallSkis = Fall(lib, "FallSkis", Board);
        h.aniFallSkisMagnet = Fall(lib, "FallSkisMagnet", BoardMagnet);
        h.aniFallRocket = Fall(lib, "FallRocket", Rocket);
        h.aniFallCable = Fall(lib, "FallCable", Bike);
        h.aniFallJumper = Fall(lib, "FallJumper", Trampoline);

        // This is mid-stride, not a neutral stance: it has a forward lean of 12 degrees and hips
        // 0.08 above rest. Poses copied from it below keep both unless they set them.
        const Pose stand = Stride(0.0f);
        Pose faceDown;
        faceDown.hipRise = -0.85f;
        faceDown.hipForward = 0.6f;
        faceDown.body = {90.0f, 0.0f, 0.0f};
        faceDown.armLeft = {-160.0f, 0.0f, -20.0f};
        faceDown.armRight = {-160.0f, 0.0f, 20.0f};
        // Copied to take over the hips 0.85 below rest. The offset and the body angle change sign,
        // so the hero goes over the other way.
        Pose onBack = faceDown;
        onBack.hipForward = -0.6f;
        onBack.body = {-90.0f, 0.0f, 0.0f};
        onBack.armLeft = {-90.0f, 0.0f, -60.0f};
        onBack.armRight = {-90.0f, 0.0f, 60.0f};
        // The same fall carried further back, 1.4 instead of 0.6, with a slight sideways tilt.
        Pose towardsViewer = onBack;
        towardsViewer.hipForward = -1.4f;
        towardsViewer.body = {-100.0f, 0.0f, 8.0f};
        Pose caught = stand;
        caught.body = {-5.0f, 0.0f, 0.0f};
        caught.armLeft = {-170.0f, 0.0f, -25.0f};
        caught.armRight = {-170.0f, 0.0f, 25.0f};
        caught.head = {-15.0f, 0.0f, 0.0f};
        // No key leads back to standing, so the clip ends with the hero on the ground. The other
        // two falls work the same way.
        h.aniDieFront =
            Pose1(lib, "DieFront", 1.0f, kOnceSpeed, WrapMode::Once, {{0.0f, stand}, {1.0f, faceDown}});
        h.aniDieBack =
            Pose1(lib, "DieBack", 1.0f, kOnceSpeed, WrapMode::Once, {{0.0f, stand}, {1.0f, onBack}});
        h.aniDieBackScene = Pose1(lib, "DieBackScene", 1.2f, kOnceSpeed, WrapMode::Once,
                                  {{0.0f, stand}, {1.0f, towardsViewer}});
        // The pose is reached after 0.4 seconds and repeated as the last key, so the hero holds it
        // until the end.
        h.aniDieCatch = Pose1(lib, "DieCatch", 1.0f, kOnceSpeed, WrapMode::Once,
                              {{0.0f, stand}, {0.4f, caught}, {1.0f, caught}});

        // The three balloon clips meet in this pose: the rise ends in it, the ride begins and ends
        // in it, and the descent starts from it. Change it in one place and they still join up.
        Pose hang = stand;
        hang.armLeft = {-175.0f, 0.0f, -10.0f};
        hang.armRight = {-175.0f, 0.0f, 10.0f};
        hang.legLeft = {-10.0f, 0.0f, 0.0f};
        hang.legRight = {10.0f, 0.0f, 0.0f};
        Pose hangSway = hang;
        // Sets the sideways tilt alone, so the forward lean of the hang stays.
        hangSway.body.z = 8.0f;
        hangSway.legLeft = {15.0f, 0.0f, 0.0f};
        hangSway.legRight = {-15.0f, 0.0f, 0.0f};
        h.aniMoveUp =
            Pose1(lib, "BalloonUp", 1.0f, kOnceSpeed, WrapMode::Once, {{0.0f, stand}, {1.0f, hang}});
        h.aniDriver = Pose1(lib, "BalloonDriver", 1.2f, kRunSpeed, WrapMode::Loop,
                            {{0.0f, hang}, {0.5f, hangSway}, {1.0f, hang}});
        h.aniMoveDown =
            Pose1(lib, "BalloonDown", 0.8f, kOnceSpeed, WrapMode::Once, {{0.0f, hang}, {1.0f, stand}});

        // Clearing the body angles takes away the running lean. The hips stay 0.08 above rest, as
        // inherited from mid-stride.
        Pose idle = stand;
        idle.body = {0.0f, 0.0f, 0.0f};
        idle.armLeft = {0.0f, 0.0f, -6.0f};
        idle.armRight = {0.0f, 0.0f, 6.0f};
        Pose breathe = idle;
        // Measured from the rest height and not from idle, so going from 0.08 to 0.02 sinks the
        // hips by 0.06 at the middle of the loop.
        breathe.hipRise = 0.02f;
        breathe.head = {-4.0f, 0.0f, 0.0f};
        Pose wave = idle;
        wave.armRight = {0.0f, 0.0f, 150.0f};
        // The raised arm goes 150, 120, 150 between 0.4 and 1.2 seconds, which makes the wave. The
        // clip starts and ends in the idle pose, so it joins the idle loop.
        Pose waveOut = wave;
        waveOut.armRight = {0.0f, 0.0f, 120.0f};
        Pose ohNo = idle;
        ohNo.head = {20.0f, 0.0f, 0.0f};
        ohNo.armLeft = {-150.0f, 0.0f, 40.0f};
        ohNo.armRight = {-150.0f, 0.0f, -40.0f};
        h.aniIdleMenu = Pose1(lib, "IdleMenu", 2.0f, kMenuSpeed, WrapMode::Loop,
                              {{0.0f, idle}, {0.5f, breathe}, {1.0f, idle}});
        h.aniActionMenu = Pose1(lib, "ActionMenu", 1.6f, kMenuSpeed, WrapMode::Once,
                                {{0.0f, idle}, {0.25f, wave}, {0.5f, waveOut}, {0.75f, wave}, {1.0f, idle}});
        // The gesture is complete after 0.42 seconds and is then held, with no way back to idle in
        // the clip.
        h.aniOhNoMenu = Pose1(lib, "OhNoMenu", 1.4f, kMenuSpeed, WrapMode::Once,
                              {{0.0f, idle}, {0.3f, ohNo}, {1.0f, ohNo}});

        Pose lookLeft = stand;
        lookLeft.head = {0.0f, -70.0f, 0.0f};
        lookLeft.body.y = -15.0f;
        Pose lookRight = stand;
        lookRight.head = {0.0f, 70.0f, 0.0f};
        lookRight.body.y = 15.0f;
        h.aniSideLeft =
            Pose1(lib, "SeeSideLeft", 0.8f, kOnceSpeed, WrapMode::Once, Once(stand, lookLeft, stand));
        h.aniSideRight =
            Pose1(lib, "SeeSideRight", 0.8f, kOnceSpeed, WrapMode::Once, Once(stand, lookRight, stand));

        // Unlike the glances to the side, this clip does not return to standing. It ends in the
        // board pose at mid-stride, which is also a key of the board's run cycle, so the ride can
        // carry on from there.
        Pose call = stand;
        call.armRight = {-170.0f, 0.0f, 10.0f};
        call.head = {-20.0f, 0.0f, 0.0f};
        h.aniCallSkis =
            Pose1(lib, "CallSkis", 0.6f, kOnceSpeed, WrapMode::Once, Once(stand, call, Board(stand)));
    }
    // Runs for every hero, whether the set is new or reused. A clip field added above needs its
    // own assignment here, or the heroes will not receive it.
    const HeroController& c = *set.clips;
    out.aniRunNormal = c.aniRunNormal, out.aniRunMagnet = c.aniRunMagnet, out.aniRunSkis = c.aniRunSkis;
    out.aniRunSkisMagnet = c.aniRunSkisMagnet, out.aniRunRocket = c.aniRunRocket;
    out.aniRunRocketMagnet = c.aniRunRocketMagnet, out.aniRunJumper = c.aniRunJumper,
    out.aniRunCable = c.aniRunCable;
    out.aniRunCableMagnet = c.aniRunCableMagnet, out.aniRunBonus = c.aniRunBonus;
    out.aniJumpNormal = c.aniJumpNormal, out.aniJumpPower = c.aniJumpPower,
    out.aniJumpMagnet = c.aniJumpMagnet;
    out.aniJumpMagnetPower = c.aniJumpMagnetPower, out.aniJumpSkis = c.aniJumpSkis;
    out.aniJumpSkisPower = c.aniJumpSkisPower, out.aniJumpSkisMagnet = c.aniJumpSkisMagnet;
    out.aniJumpSkisMagnetPower = c.aniJumpSkisMagnetPower;
    out.aniDownNormal = c.aniDownNormal, out.aniDownMagnet = c.aniDownMagnet, out.aniDownSkis = c.aniDownSkis;
    out.aniDownSkisMagnet = c.aniDownSkisMagnet;
    out.aniLeftNormal = c.aniLeftNormal, out.aniRightNormal = c.aniRightNormal,
    out.aniLeftMagnet = c.aniLeftMagnet;
    out.aniRightMagnet = c.aniRightMagnet, out.aniLeftSkis = c.aniLeftSkis, out.aniRightSkis = c.aniRightSkis;
    out.aniLeftSkisMagnet = c.aniLeftSkisMagnet, out.aniRightSkisMagnet = c.aniRightSkisMagnet;
    out.aniLeftRocket = c.aniLeftRocket, out.aniRightRocket = c.aniRightRocket;
    out.aniLeftRocketMagnet = c.aniLeftRocketMagnet, out.aniRightRocketMagnet = c.aniRightRocketMagnet;
    out.aniLeftCable = c.aniLeftCable, out.aniRightCable = c.aniRightCable;
    out.aniLeftCableMagnet = c.aniLeftCableMagnet, out.aniRightCableMagnet = c.aniRightCableMagnet;
    out.aniLeftSkisWall = c.aniLeftSkisWall, out.aniRightSkisWall = c.aniRightSkisWall;
    out.aniLeftSkisWallMagnet = c.aniLeftSkisWallMagnet,
    out.aniRightSkisWallMagnet = c.aniRightSkisWallMagnet;
    out.aniFallNormal = c.aniFallNormal, out.aniFallMagnet = c.aniFallMagnet, out.aniFallSkis = c.aniFallSkis;
    out.aniFallSkisMagnet = c.aniFallSkisMagnet, out.aniFallRocket = c.aniFallRocket;
    out.aniFallJumper = c.aniFallJumper, out.aniFallCable = c.aniFallCable;
    out.aniDieFront = c.aniDieFront, out.aniDieBack = c.aniDieBack, out.aniDieBackScene = c.aniDieBackScene;
    out.aniDieCatch = c.aniDieCatch;
    out.aniMoveUp = c.aniMoveUp, out.aniDriver = c.aniDriver, out.aniMoveDown = c.aniMoveDown;
    out.aniIdleMenu = c.aniIdleMenu, out.aniActionMenu = c.aniActionMenu, out.aniOhNoMenu = c.aniOhNoMenu;
    out.aniSideLeft = c.aniSideLeft, out.aniSideRight = c.aniSideRight, out.aniCallSkis = c.aniCallSkis;
}

} // namespace

void FillHeroClips(HeroController& hero, const CharacterLook& look) {
    // The hip height is all that the clips take from the look. Everything else in them is angles
    // and offsets shared by all builds.
    Library(hero, look.HipHeight());
}

void FillPursuerClips(EnemyController& pursuer, const CharacterLook& look) {
    // The pursuer plays its clips at 0.75 times their speed.
    constexpr float kPursuerSpeed = 0.75f;
    // Set again on each call, because the last hero set made may have left the height of another
    // build here.
    gHipRest = look.HipHeight();
    // The speed is below 1, so the clip is made shorter than it lasts: 0.46 seconds gives a length
    // of 0.345.
    const Clip run = MakeClip("PursuerRun", 0.46f, kPursuerSpeed, WrapMode::Loop, RunCycle(Plain));
    const Clip jump = MakeClip("PursuerJump", 0.7f, kPursuerSpeed, WrapMode::Once,
                               Once(Stride(0.0f), Tuck(), Stride(0.0f)));
    // One sweep without a way back: the left arm goes from -190 to -110 while the right does the
    // reverse, and the clip ends there.
    const Clip fall = MakeClip("PursuerFall", 0.7f, kPursuerSpeed, WrapMode::Once,
                               {{0.0f, Flail(-1.0f)}, {1.0f, Flail(1.0f)}});
    Pose stand = Stride(0.0f);
    // Takes the running lean out of the standing pose, and so out of the three poses copied from
    // it.
    stand.body = {0.0f, 0.0f, 0.0f};
    Pose handsOnHips = stand;
    handsOnHips.armLeft = {0.0f, 0.0f, -40.0f};
    handsOnHips.armRight = {0.0f, 0.0f, 40.0f};
    handsOnHips.handLeft = {0.0f, 0.0f, 90.0f};
    handsOnHips.handRight = {0.0f, 0.0f, -90.0f};
    Pose grab = stand;
    grab.body = {25.0f, 0.0f, 0.0f};
    // The inward z, positive on the left and negative on the right, brings the outstretched arms
    // together.
    grab.armLeft = {-95.0f, 0.0f, 10.0f};
    grab.armRight = {-95.0f, 0.0f, -10.0f};
    Pose wait = stand;
    wait.head = {0.0f, 20.0f, 0.0f};
    // Hands reach the hips after 0.6 seconds and stay there. The attack below likewise holds its
    // grab from the halfway point on.
    const Clip stan = MakeClip("PursuerStan", 1.5f, kPursuerSpeed, WrapMode::Once,
                               {{0.0f, stand}, {0.4f, handsOnHips}, {1.0f, handsOnHips}});
    const Clip attack = MakeClip("PursuerAttack", 1.0f, kPursuerSpeed, WrapMode::Once,
                                 {{0.0f, stand}, {0.5f, grab}, {1.0f, grab}});
    // Made for a play speed of 1, unlike the pursuer's other clips, so its length is the full 2
    // seconds.
    const Clip idle = MakeClip("PursuerIdleStart", 2.0f, 1.0f, WrapMode::Loop,
                               {{0.0f, stand}, {0.5f, wait}, {1.0f, stand}});
    pursuer.aniRun = run;
    pursuer.aniJump = jump;
    pursuer.aniFall = fall;
    pursuer.aniStan = stan;
    pursuer.aniAttack = attack;
    pursuer.aniIdleStart = idle;
}
