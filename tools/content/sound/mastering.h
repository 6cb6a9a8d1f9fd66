// Brings finished sound to its level. Levels are the root mean square, in decibels below full
// scale.
#pragma once

#include "tools/content/sound/dsp.h"

namespace ostrel::content {

// Scales the samples so that their loudest 50 ms have `level`.
void SetLoudestMoment(Samples& samples, float level);
// Scales the samples so that they have `level` as a whole.
void SetAverageLevel(Samples& samples, float level);

// Turns the sound down around its peaks, leaving room for the codec to overshoot.
void Limit(Samples& samples);

// Cuts off the end that can no longer be heard.
void TrimSilence(Samples& samples);

}  // namespace ostrel::content
