// What a chart can follow in a score: the tune and the drums, on a grid of whole ticks.
#pragma once

#include <string>
#include <vector>

namespace ostrel::content {

struct Score;

// Divides into sixteenths and triplets alike.
inline constexpr int kTicksPerBeat = 12;

struct TuneCue {
  int tick = 0;
  int ticks = 0;
  float height = 0;  // Within its phrase: 0 for the lowest note, 1 for the highest.
  int interval = 0;  // Semitones from the note before.
  bool isBeforeRest = false;
  bool isMirrored = false;  // In every other section, so that a repeat feels new.
};

enum class Drum { kCymbal, kBackbeat, kPulse };

struct DrumCue {
  int tick = 0;
  Drum drum = Drum::kPulse;
};

struct Cues {
  double Seconds(int ticks) const { return ticks * secondsPerTick; }

  double secondsPerTick = 0;
  int ticksPerBar = 0;
  // Notes lie from the first of these to the second.
  int firstTick = 0;
  int lastTick = 0;
  int chanceTick = 0;
  std::vector<TuneCue> tune;   // In time order.
  std::vector<DrumCue> drums;  // The most striking kind first.
};

// The tune is what the instruments "voice" and "riff" play. Chance time opens with the last
// `chanceSection`. Throws std::invalid_argument when there is no such section.
Cues ReadCues(const Score& score, const std::string& chanceSection);

}  // namespace ostrel::content
