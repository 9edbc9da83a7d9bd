/*
 * Plays the shared bonus-text sound whenever its object is enabled.
 */
#include "core/behaviours/PlayAudioOnEnable.h"

#include "core/Modules.h"

void PlayAudioOnEnable::OnEnable() {
    Modules::PlayAudioClipFree(Modules::audioBonusText, false);
}
