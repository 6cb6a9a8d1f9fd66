// A piece of music as its ".score" file describes it (see content/README.md), with every repeat
// written out. The synthesiser plays it, and charts can be laid on the same beats.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/content/sound/instrument.h"

namespace ostrel::content {

// Times are in beats from the start of the sound, where the first beat is 0.
struct ScoreNote {
  std::string instrumentName;
  const Instrument* instrument = nullptr;
  double beat = 0;
  double beats = 0;
  float pitch = 0;
  float gain = 1;
};

struct ScoreSection {
  std::string name;
  int firstBar = 0;
  int bars = 0;
};

// Its notes point into its band, so it can be moved but not copied.
struct Score {
  // Throws ContentError.
  static Score Read(const std::string& path, const SourceReader& read);

  Score() = default;
  Score(Score&&) = default;

  int Bars() const { return sections.back().firstBar + sections.back().bars; }
  double Seconds(double beats) const { return beats * 60 / tempo; }

  // Beats a minute.
  float tempo = 120;
  int beatsPerBar = 4;
  // The average level of the finished sound, in decibels.
  float level = -17;
  // In the order in which they are played.
  std::vector<ScoreSection> sections;
  // The bar to which the music returns at its end.
  std::optional<int> loopBar;
  // In order of their beats.
  std::vector<ScoreNote> notes;
  Band band;
};

}  // namespace ostrel::content
