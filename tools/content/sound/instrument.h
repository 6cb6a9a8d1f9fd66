// An instrument of the synthesiser. One design serves for all, drums too: oscillators and noise,
// through a swept low-pass and a high-pass filter, under an envelope.
#pragma once

#include <map>
#include <string>

#include "tools/content/sound/dsp.h"
#include "tools/content/sound/script.h"

namespace ostrel::content {

// Times are in seconds. content/README.md explains each setting.
struct Instrument {
  enum class Wave { Sine, Triangle, Saw, Square, Noise };

  Wave wave = Wave::Sine;
  float octave = 4;
  float pitch = 60;
  float level = -20;
  float pan = 0;

  float unison = 1;
  float detune = 0;
  float noise = 0;
  float fm = 0;
  float fmRatio = 1;
  float fmTime = 1;
  float bend = 0;
  float bendTime = 0.03f;
  float vibrato = 0;

  float attack = 0.002f;
  float decay = 0.2f;
  float sustain = 0;
  float release = 0;

  float cutoff = 18000;
  float resonance = 0.7f;
  float sweep = 0;
  float sweepTime = 0.1f;
  float highpass = 20;

  float reverb = 0;
  float echo = 0;
};

// The instruments that a script has declared, by name.
class Band {
 public:
  // Takes "instrument NAME BASE setting=number…", where BASE is a wave or an earlier instrument.
  void Declare(const ScriptLine& line);
  // Fails `line` when there is none of that name.
  const Instrument& Find(const std::string& name, const ScriptLine& line) const;

 private:
  std::map<std::string, Instrument> _instruments;
};

// One note held for `seconds`, with its release. However the instrument is set, the note's loudest
// moment has the instrument's `level`, so a mix can be balanced by its numbers.
Samples RenderNote(const Instrument& instrument, float pitch, float seconds);

}  // namespace ostrel::content
