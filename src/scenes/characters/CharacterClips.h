#pragma once

#include "scenes/characters/CharacterLook.h"

class HeroController;
class EnemyController;

// The keyframed clips of the character rig (its named bones), shared by every character: each clip is
// made once and handed to every hero and pursuer. Clip lengths are chosen for the speeds the clips are
// played at, so a clip lasts about as long as the action it shows (a roll as long as the hero rolls).
//
// Fills every clip field and clip list of the hero: one clip for each kind of clip a run can show, and
// two variants in the lists that are drawn from. The clips pin the hips at the look's hip height.
void FillHeroClips(HeroController& hero, const CharacterLook& look);
// The pursuer's running, jumping, falling, standing, catching and waiting clips.
void FillPursuerClips(EnemyController& pursuer, const CharacterLook& look);
