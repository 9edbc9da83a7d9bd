#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace tolvane {

// Every sound of the game, synthesised in code (22050 Hz mono). The first 24 are the hub's clips under
// its own names; the pick-up bursts and the oncoming trains have their own.
struct GameSounds {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip audioBackgrond;   // the run's music, a seamless loop
    Clip audioRoadBonus;   // the bonus road's music, a seamless loop
    Clip audioButton;      // a button tap
    Clip audioTapPlay;     // the tap that starts a run
    Clip audioOpenBox;     // a mystery box opening
    Clip audioSwipeMove;   // a lane change
    Clip audioSwipeUp;     // a jump
    Clip audioSwipeDown;   // a roll
    Clip audioUpSkis;      // the hoverboard called up
    Clip audioCollider;    // a stumble against an obstacle
    Clip audioColliderDie; // the crash that ends a run
    Clip audioSurprise;    // a surprise on the menu
    Clip audioShowMessage; // a dialog appearing
    Clip audioRocket;      // the jetpack lighting
    Clip audioCable;       // the zip line
    Clip audioTrapoline;   // the trampoline
    Clip audioBrokenGlass; // the screen cracking after a crash
    Clip audioParReborn;   // the burst of a continue
    Clip audioParColSkis;  // the hoverboard breaking
    Clip audioBonusText;   // a bonus text appearing
    Clip audioEatBonusBox; // a box on the bonus road
    Clip audioPoStart;     // the pursuer's call at the start
    Clip audioPoNear;      // the pursuer coming close
    Clip audioPoFar;       // the pursuer dropping back

    Clip eatCoin;   // the coin burst, named "EatCoin": coin sounds rise in pitch in a streak
    Clip eatItem;   // the power-up burst
    Clip trainHorn; // an oncoming train

    // The clip name that makes a sound a coin sound.
    static constexpr const char* kCoinClipName = "EatCoin";
};

// Synthesises every sound; a few milliseconds in an optimised build, the two music loops most of it.
GameSounds BuildGameSounds();

} // namespace tolvane
