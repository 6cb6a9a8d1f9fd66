// Splits kana into the syllables that a voice says.
#pragma once

#include <string_view>
#include <vector>

namespace ostrel::content {

enum class Vowel { A, I, U, E, O, Hum, Silence };

// As much of a consonant as the voice can say.
enum class Onset { None, Stop, Hiss, Breath, Voiced, Nasal, Glide };

struct Syllable {
  Onset onset = Onset::None;
  Vowel vowel = Vowel::Silence;
  // The tune, in shares of the speaker's lilt.
  float pitch = 0;
  // In shares of an ordinary syllable.
  float length = 1;
};

// Throws std::invalid_argument.
std::vector<Syllable> ReadSyllables(std::string_view kana);

}  // namespace ostrel::content
