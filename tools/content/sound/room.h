// The effects that put the synthesiser's dry notes in a room. Each takes one channel of sound
// and adds its answer to a stereo mix of the same length.
#pragma once

#include <span>

#include "tools/content/sound/dsp.h"

namespace ostrel::content {

// A hall that rings for about a second and a half.
void AddReverb(std::span<const float> send, Samples& mix);

// Repeats that go from side to side, `seconds` apart.
void AddEcho(std::span<const float> send, float seconds, Samples& mix);

}  // namespace ostrel::content
