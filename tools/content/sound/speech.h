// A voice that hums its way through a line of kana: the vowels, the rhythm and the tune of speech.
#pragma once

#include <string_view>

#include "engine/audio/clip_encoder.h"

namespace ostrel::content {

struct Speaker {
  float hertz = 280;
  // Syllables a second.
  float pace = 7.5f;
  // How far the tune rises and falls, in semitones.
  float lilt = 3;
  // Scales the resonances of the mouth: higher sounds younger.
  float brightness = 1;
};

// Takes hiragana, "ー", and the marks "、。！？". Throws std::invalid_argument for anything else.
Recording Speak(std::string_view kana, const Speaker& speaker);

}  // namespace ostrel::content
