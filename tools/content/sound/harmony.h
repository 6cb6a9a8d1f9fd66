// The names of notes, keys and chords. Each function answers none for a name that it cannot read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace ostrel::content {

// "C4", "F#5", "Bb3": the pitch, with 60 for middle C.
std::optional<int> ReadPitch(std::string_view name);

struct Key {
  // Semitones from C, -5 to 6, so that every key keeps a tune in about the same register.
  int tonic = 0;
  bool isMinor = false;
};

// "Eb" with "major" or "minor".
std::optional<Key> ReadKey(std::string_view tonic, std::string_view mode);

// A degree of the scale, "1" to "7", then any of "b", "#", "'" (an octave up) and "," (down):
// the semitones from C.
std::optional<int> ReadDegree(std::string_view name, Key key);

struct Chord {
  // Semitones from C.
  int root = 0;
  // Semitones from the root, beginning with the root, third and fifth.
  std::vector<int> intervals;
};

// A Roman numeral, upper case for major and lower for minor, with an optional "b" before it and
// one of "7", "maj7", "6", "add9", "sus4" and "dim" after it.
std::optional<Chord> ReadChord(std::string_view name, Key key);

}  // namespace ostrel::content
