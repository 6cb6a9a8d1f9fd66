// Plays notes into one stereo mix.
#pragma once

#include <map>
#include <tuple>

#include "tools/content/sound/instrument.h"

namespace ostrel::content {

class Mixdown {
 public:
  // What the effects need to die away after the last note.
  static constexpr double kTailSeconds = 3;

  // Whatever sounds past `seconds` is cut off.
  explicit Mixdown(double seconds);

  // The instrument must live as long as the mixdown.
  void Play(const Instrument& instrument, float pitch, double start, float seconds, float gain);

  Samples Finish(float echoSeconds);

 private:
  Samples _dry;
  // One channel each, and empty while nothing has been sent to them.
  std::vector<float> _reverbSend;
  std::vector<float> _echoSend;
  // Music repeats itself: most notes need synthesising only once.
  std::map<std::tuple<const Instrument*, float, float>, Samples> _notes;
};

}  // namespace ostrel::content
