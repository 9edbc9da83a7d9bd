#pragma once

#include "run/animation/TypeAniRun.h"
#include "run/hero/HeroController.h"

// Which clip each action of the hero plays, by run kind: the clip (or the list to draw one from), the
// kind it is played as, and how it is played. Pure lookups over the hero's clip fields, so the rules
// can be checked without playing anything.
struct HeroClipChoice {
    const HeroController::Clip* clip = nullptr;
    const HeroController::ClipList* list = nullptr; // one is drawn at random when set
    TypeAniRun kind = TypeAniRun::none;             // none: the action plays no clip
    bool loop = false;
    float speedMore = 1.0f;
    float speedAdd = 0.0f;
    float maxSpeed = -1.0f;

    bool plays() const { return kind != TypeAniRun::none; }
};

namespace hero_clips {

inline constexpr float kSideSpeed = 0.75f;
inline constexpr float kJumpSpeed = 1.75f;
inline constexpr float kPowerJumpSpeed = 2.0f;

HeroClipChoice RunClip(const HeroController& hero, TypeAniRun runKind);
HeroClipChoice SideClip(const HeroController& hero, TypeAniRun runKind, bool left);
HeroClipChoice JumpClip(const HeroController& hero, TypeAniRun runKind, bool usePower);
HeroClipChoice DownClip(const HeroController& hero, TypeAniRun runKind);
HeroClipChoice FallClip(const HeroController& hero, TypeAniRun runKind);
// The falling clip at the end of a flight: only the plain jetpack, hoverbike and trampoline kinds have one.
HeroClipChoice FlightEndClip(const HeroController& hero, TypeAniRun runKind);

// Run kind changes.
TypeAniRun RunKindSkisStart(TypeAniRun kind);
TypeAniRun RunKindSkisEnd(TypeAniRun kind);
TypeAniRun RunKindMagnetStart(TypeAniRun kind);
TypeAniRun RunKindMagnetEnd(TypeAniRun kind);
TypeAniRun RunKindAfterFlight(bool skis, bool magnet);

} // namespace hero_clips
