/*
 * Looks up which clip, or list of clips, the hero plays for an action in a given run kind, and
 * which run kind follows when the hoverboard or magnet starts or ends. Nothing is played or
 * changed here: HeroController stores the new run kind itself and hands a choice's values to
 * CallAniNew. A run kind without a case yields a default choice, whose plays() is false, so the
 * current clip carries on. Choices point into the hero's own fields and must not outlive the hero.
 */
#include "run/animation/HeroClipChoice.h"

#include "core/Modules.h"

namespace hero_clips {

namespace {
using T = TypeAniRun;

// Stores the address of clip, not a copy, so pass a field of the hero; a temporary would leave the
// pointer dangling. The defaults stay for the rest: no loop, no added speed, and a maxSpeed of -1,
// which ClipSpeed reads as no cap.
HeroClipChoice Once(const HeroController::Clip& clip, TypeAniRun kind, float speedMore = 1.0f) {
    HeroClipChoice choice;
    choice.clip = &clip;
    choice.kind = kind;
    choice.speedMore = speedMore;
    return choice;
}

// Sets list and leaves clip null. The draw happens later in DrawClip, and PlayChoice tells the two
// forms apart by whether list is set.
HeroClipChoice OnceFrom(const HeroController::ClipList& list, TypeAniRun kind, float speedMore = 1.0f,
                        bool loop = false) {
    HeroClipChoice choice;
    choice.list = &list;
    choice.kind = kind;
    choice.speedMore = speedMore;
    choice.loop = loop;
    return choice;
}
} // namespace

HeroClipChoice RunClip(const HeroController& hero, TypeAniRun runKind) {
    const HeroController::Clip* clip = nullptr;
    switch (runKind) {
    case T::runNormal:
        clip = &hero.aniRunNormal;
        break;
    case T::runMagnet:
        clip = &hero.aniRunMagnet;
        break;
    case T::runSkis:
        clip = &hero.aniRunSkis;
        break;
    case T::runSkisMagnet:
        clip = &hero.aniRunSkisMagnet;
        break;
    case T::runRocket:
        clip = &hero.aniRunRocket;
        break;
    case T::runRocketMagnet:
        clip = &hero.aniRunRocketMagnet;
        break;
    case T::runCable:
        clip = &hero.aniRunCable;
        break;
    case T::runCableMagnet:
        clip = &hero.aniRunCableMagnet;
        break;
    case T::runJumper:
        clip = &hero.aniRunJumper;
        break;
    default:
        return {}; // the bonus kind has no clip to return to
    }
    // clip cannot be null here, since every case sets it and the default has returned.
    HeroClipChoice choice = Once(*clip, runKind);
    // Running repeats until another clip replaces it, at a speed ClipSpeed works out as
    // numSpeedAni * 1 + moreSpeedAni, capped at maxSpeedAni. With 1.0, 0.5 and a cap of 1.3, the
    // 1.5 is cut to 1.3. SetAniCallSkis overrides these three settings.
    choice.loop = true;
    choice.speedAdd = Modules::moreSpeedAni;
    choice.maxSpeed = Modules::maxSpeedAni;
    return choice;
}

HeroClipChoice SideClip(const HeroController& hero, TypeAniRun runKind, bool left) {
    switch (runKind) {
    case T::runNormal:
        return left ? Once(hero.aniLeftNormal, T::moveNormalLeft, kSideSpeed)
                    : Once(hero.aniRightNormal, T::moveNormalRight, kSideSpeed);
    case T::runMagnet:
        return left ? Once(hero.aniLeftMagnet, T::moveMagnetLeft, kSideSpeed)
                    : Once(hero.aniRightMagnet, T::moveMagnetRight, kSideSpeed);
    case T::runSkis:
        return left ? Once(hero.aniLeftSkis, T::moveSkisLeft, kSideSpeed)
                    : Once(hero.aniRightSkis, T::moveSkisRight, kSideSpeed);
    case T::runSkisMagnet:
        return left ? Once(hero.aniLeftSkisMagnet, T::moveSkisMagnetLeft, kSideSpeed)
                    : Once(hero.aniRightSkisMagnet, T::moveSkisMagnetRight, kSideSpeed);
    case T::runRocket:
        return left ? Once(hero.aniLeftRocket, T::moveRocketLeft, kSideSpeed)
                    : Once(hero.aniRightRocket, T::moveRocketRight, kSideSpeed);
    case T::runRocketMagnet:
        return left ? Once(hero.aniLeftRocketMagnet, T::moveRocketMagnetLeft, kSideSpeed)
                    : Once(hero.aniRightRocketMagnet, T::moveRocketMagnetRight, kSideSpeed);
    // The cable kinds hold lists instead of single clips, so PlaySideClip draws one for each move.
    case T::runCable:
        return left ? OnceFrom(hero.aniLeftCable, T::moveCableLeft, kSideSpeed)
                    : OnceFrom(hero.aniRightCable, T::moveCableRight, kSideSpeed);
    case T::runCableMagnet:
        return left ? OnceFrom(hero.aniLeftCableMagnet, T::moveCableMagnetLeft, kSideSpeed)
                    : OnceFrom(hero.aniRightCableMagnet, T::moveCableMagnetRight, kSideSpeed);
    default:
        return {}; // trampoline and bonus road: no lane-change clip
    }
}

HeroClipChoice JumpClip(const HeroController& hero, TypeAniRun runKind, bool usePower) {
    switch (runKind) {
    // On foot, a power jump loops at kPowerJumpSpeed; on the hoverboard below it plays once at the
    // ordinary kJumpSpeed and differs only in its list and kind.
    case T::runNormal:
        return usePower ? OnceFrom(hero.aniJumpPower, T::jumpPower, kPowerJumpSpeed, true)
                        : OnceFrom(hero.aniJumpNormal, T::jumpNormal, kJumpSpeed);
    case T::runMagnet:
        return usePower ? OnceFrom(hero.aniJumpMagnetPower, T::jumpMagnetPower, kPowerJumpSpeed, true)
                        : OnceFrom(hero.aniJumpMagnet, T::jumpMagnet, kJumpSpeed);
    case T::runSkis:
        return usePower ? OnceFrom(hero.aniJumpSkisPower, T::jumpSkisPower, kJumpSpeed)
                        : OnceFrom(hero.aniJumpSkis, T::jumpSkis, kJumpSpeed);
    case T::runSkisMagnet:
        return usePower ? OnceFrom(hero.aniJumpSkisMagnetPower, T::jumpSkisMagnetPower, kJumpSpeed)
                        : OnceFrom(hero.aniJumpSkisMagnet, T::jumpSkisMagnet, kJumpSpeed);
    // Flying, trampoline and bonus kinds have no jump clip, so PlayJumpClip changes nothing.
    default:
        return {};
    }
}

// Rolls keep the default speedMore of 1, so they play at numSpeedAni itself, without the running
// clip's addition or cap.
HeroClipChoice DownClip(const HeroController& hero, TypeAniRun runKind) {
    switch (runKind) {
    case T::runNormal:
        return OnceFrom(hero.aniDownNormal, T::downNormal);
    case T::runMagnet:
        return OnceFrom(hero.aniDownMagnet, T::downMagnet);
    case T::runSkis:
        return OnceFrom(hero.aniDownSkis, T::downSkis);
    case T::runSkisMagnet:
        return OnceFrom(hero.aniDownSkisMagnet, T::downSkisMagnet);
    default:
        return {};
    }
}

// These kinds (20 to 23) lie inside the range where CheckAniAllowReturnRun says no, but outside
// the jump range that CheckAniAllowJump refuses.
HeroClipChoice FallClip(const HeroController& hero, TypeAniRun runKind) {
    switch (runKind) {
    case T::runNormal:
        return Once(hero.aniFallNormal, T::fallNormal);
    case T::runMagnet:
        return Once(hero.aniFallMagnet, T::fallMagnet);
    case T::runSkis:
        return Once(hero.aniFallSkis, T::fallSkis);
    case T::runSkisMagnet:
        return Once(hero.aniFallSkisMagnet, T::fallSkisMagnet);
    default:
        return {};
    }
}

HeroClipChoice FlightEndClip(const HeroController& hero, TypeAniRun runKind) {
    switch (runKind) {
    case T::runRocket:
        return Once(hero.aniFallRocket, T::fallRocket);
    case T::runCable:
        return Once(hero.aniFallCable, T::fallCable);
    case T::runJumper:
        return Once(hero.aniFallJumper, T::fallJumper);
    // A flight with the magnet, such as runRocketMagnet, also ends up here and gets no falling
    // clip.
    default:
        return {};
    }
}

// The magnet is kept: runMagnet becomes runSkisMagnet. Any other kind comes back unchanged, so a
// second call has no further effect.
TypeAniRun RunKindSkisStart(TypeAniRun kind) {
    if (kind == T::runNormal) return T::runSkis;
    if (kind == T::runMagnet) return T::runSkisMagnet;
    return kind;
}

// Undoes RunKindSkisStart, again keeping the magnet; a flying kind passes through as it is.
TypeAniRun RunKindSkisEnd(TypeAniRun kind) {
    if (kind == T::runSkisMagnet) return T::runMagnet;
    if (kind == T::runSkis) return T::runNormal;
    return kind;
}

TypeAniRun RunKindMagnetStart(TypeAniRun kind) {
    switch (kind) {
    case T::runNormal:
        return T::runMagnet;
    case T::runSkis:
        return T::runSkisMagnet;
    case T::runRocket:
        return T::runRocketMagnet;
    case T::runCable:
        return T::runCableMagnet;
    // Kinds that already have the magnet, and those without a magnet form (runJumper, runBonus),
    // stay the same. SetAniAddMagnet compares before and after, so their clip is not restarted.
    default:
        return kind;
    }
}

// The reverse of RunKindMagnetStart, which leaves the hoverboard or the flight in place:
// runSkisMagnet goes back to runSkis.
TypeAniRun RunKindMagnetEnd(TypeAniRun kind) {
    switch (kind) {
    case T::runMagnet:
        return T::runNormal;
    case T::runSkisMagnet:
        return T::runSkis;
    case T::runRocketMagnet:
        return T::runRocket;
    case T::runCableMagnet:
        return T::runCable;
    default:
        return kind;
    }
}

// Built from the flags because a flight kind such as runRocket does not tell whether the
// hoverboard is in use. The combined test must come first, or skis alone would match and lose the
// magnet.
TypeAniRun RunKindAfterFlight(bool skis, bool magnet) {
    if (skis && magnet) return T::runSkisMagnet;
    if (skis) return T::runSkis;
    if (magnet) return T::runMagnet;
    return T::runNormal;
}

} // namespace hero_clips
