#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

namespace tolvane::sounds {

// The run's music: four bright bars in C major at 120 beats a minute (8 s), bass, chords, a lead and
// drums. Every note ends before the loop does, so the end meets the start without a click.
std::shared_ptr<const engine::AudioClip> BuildRunMusic();

// The bonus road's music: four faster bars in F major at 150 beats a minute (6.4 s), bells over a
// bouncing bass and busier drums.
std::shared_ptr<const engine::AudioClip> BuildBonusRoadMusic();

} // namespace tolvane::sounds
