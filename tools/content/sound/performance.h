// Plays a score into finished sound.
#pragma once

#include "engine/audio/clip_encoder.h"
#include "tools/content/sound/score.h"

namespace ostrel::content {

// The score's first beat falls on the first frame.
Recording Perform(const Score& score);

}  // namespace ostrel::content
