// What one instrument plays in a section of a score: a line "INSTRUMENT KIND bar | bar | …".
#pragma once

#include <vector>

#include "tools/content/sound/harmony.h"
#include "tools/content/sound/score.h"

namespace ostrel::content {

// What a part is played against.
struct Accompaniment {
  Key key;
  int firstBar = 0;
  int bars = 0;
  // For each bar, the chords that share it evenly. They repeat to fill the section.
  std::vector<std::vector<Chord>> chords;
};

// Adds the part's notes to the score, repeating its bars to fill the section.
void AddPart(const ScriptLine& line, const Accompaniment& accompaniment, Score& score);

}  // namespace ostrel::content
