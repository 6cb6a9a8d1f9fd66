/*
 * Declares instruments from script lines and synthesises single notes with them. Band::Declare
 * starts from a plain wave or a copy of an earlier instrument, lays the line's settings over it
 * and checks them; the synthesis divides by several of these values and relies on the check.
 * RenderNote works out how long the note rings, lets a NoteSynth fill that time block by block,
 * and scales the result to the instrument's level. Within a block the pitch and filters stand
 * still, while the gain slides between two envelope values.
 */
#include "tools/content/sound/instrument.h"

#include <array>

#include <fmt/format.h>

#include "tools/content/sound/mastering.h"

namespace ostrel::content {
namespace {

using Wave = Instrument::Wave;

constexpr int kMaxUnison = 7;
// Envelopes and filters are worked out once for this many frames.
constexpr int kControlFrames = 32;
// After this many time constants a decay is 50 dB down.
constexpr float kDecayLength = 5.8f;
// The vibrato's depth grows evenly from nothing over kVibratoOnset seconds.
constexpr float kVibratoHertz = 5.6f;
constexpr float kVibratoOnset = 0.35f;
constexpr float kFlatResonance = 0.7f;

// The gain at `time` for a note let go at `held`. It rises in a straight line to 1, then falls
// exponentially towards the sustain level: with a sustain of 0.5, it is at about 0.68 one decay
// time after the attack.
float Envelope(const Instrument& instrument, float time, float held) {
  const float rise = std::min(time / instrument.attack, 1.0f);
  const float fall = std::exp(-std::max(time - instrument.attack, 0.0f) / instrument.decay);
  const float level = rise * std::lerp(instrument.sustain, 1.0f, fall);
  // Without a release the note ignores how long it is held and simply decays, as a drum does. This
  // also keeps the division below away from 0.
  if (instrument.release == 0 || time <= held) return level;
  // The release multiplies the running decay rather than replacing it, and starts from a factor of
  // 1, so there is no jump at `held`.
  return level * std::exp((held - time) / instrument.release);
}

// How long the note must be rendered. The default attack of 0.002 s and decay of 0.2 s ring for
// 1.162 s.
float RingingSeconds(const Instrument& instrument, float held) {
  const float decayed = instrument.attack + instrument.decay * kDecayLength;
  if (instrument.release == 0) return decayed;
  const float released = held + instrument.release * kDecayLength;
  // With no sustain, the decay may end the note before the release does, so the shorter time is
  // enough. A sustained note ends only through its release.
  return instrument.sustain == 0 ? std::min(decayed, released) : released;
}

// In semitones. The bend is full at the start and fades to nothing: a bend of 12 with a bend time
// of 0.03 s is down to about 4.4 after 0.03 s.
float PitchOffset(const Instrument& instrument, float time) {
  const float depth = instrument.vibrato * std::min(time / kVibratoOnset, 1.0f);
  return instrument.bend * std::exp(-time / instrument.bendTime) +
         depth * std::sin(kTwoPi * kVibratoHertz * time);
}

// One of the detuned copies that make a note wide.
struct Oscillator {
  // The pitch relative to the note's own.
  float ratio = 1;
  float left = 1;
  float right = 1;
  // Phases count cycles, from 0 up to 1, and carry over from block to block.
  float phase = 0;
  float modulatorPhase = 0;

  // Moves on by one frame and returns the wave there. `baseStep` is in cycles per frame, and `fm`
  // is how far, in radians, the modulator pushes the sine's phase.
  float Next(const Instrument& instrument, float baseStep, float fm) {
    const float step = baseStep * ratio;
    phase = WrapPhase(phase + step);
    switch (instrument.wave) {
      case Wave::Sine:
        if (fm == 0) return std::sin(kTwoPi * phase);
        modulatorPhase = WrapPhase(modulatorPhase + step * instrument.fmRatio);
        return std::sin(kTwoPi * phase + fm * std::sin(kTwoPi * modulatorPhase));
      case Wave::Triangle:
        // The quarter turn makes it start at 0 and rise, like the sine: phase 0.25 gives 1 and
        // phase 0.75 gives -1.
        return 1 - 4 * std::abs(WrapPhase(phase + 0.25f) - 0.5f);
      case Wave::Saw:
        return Sawtooth(phase, step);
      case Wave::Square:
        // Two sawtooths half a cycle apart cancel their slopes and leave the steps: at phase 0.25
        // this is -0.5 - 0.5 = -1. The rounded edges carry over from Sawtooth.
        return Sawtooth(phase, step) - Sawtooth(WrapPhase(phase + 0.5f), step);
      case Wave::Noise:
        // The noise is added in NoteSynth::Render, so the oscillator stays silent.
        break;
    }
    return 0;
  }
};

std::vector<Oscillator> MakeOscillators(const Instrument& instrument) {
  constexpr float kCentsPerOctave = 1200;
  constexpr float kWidth = 0.8f;
  const int count = static_cast<int>(instrument.unison);
  std::vector<Oscillator> oscillators(count);
  // A single oscillator keeps its defaults, in tune and centred; the formula for `place` would
  // divide by 0 for it.
  for (int i = 0; count > 1 && i < count; ++i) {
    // Spreads the copies evenly from -1 to 1. Three copies get -1, 0 and 1: the first is flat by
    // `detune` cents and mostly on the left, at 1.8 against 0.2, and the last mirrors it.
    const float place = 2 * static_cast<float>(i) / static_cast<float>(count - 1) - 1;
    oscillators[i] = {.ratio = std::exp2(place * instrument.detune / kCentsPerOctave),
                      .left = 1 - place * kWidth,
                      .right = 1 + place * kWidth,
                      // Copies that started in step would make every note begin with a thump.
                      .phase = WrapPhase(static_cast<float>(i) * std::numbers::phi_v<float>)};
  }
  return oscillators;
}

// The running state of one note. Phases, filters and noise continue from one Render to the next,
// so blocks have to be asked for in order of time, and a new note needs a new NoteSynth.
class NoteSynth {
 public:
  NoteSynth(const Instrument& instrument, float pitch, float held)
      : _instrument(instrument), _pitch(pitch), _held(held) {
    // The high-pass is not swept, so tuning it once is enough.
    for (Filter& filter : _highpass) filter.Tune(instrument.highpass, kFlatResonance);
  }

  // Writes kControlFrames frames that begin at `time`.
  void Render(float time, float* out) {
    const Instrument& voice = _instrument;
    const float step = PitchToHertz(_pitch + PitchOffset(voice, time)) * kFrameSeconds;
    const float fm = voice.fm * std::exp(-time / voice.fmTime);
    // The sweep is in octaves: a cutoff of 1000 Hz with a sweep of 2 starts at 4000 Hz and settles
    // at 1000.
    const float cutoff = voice.cutoff * std::exp2(voice.sweep * std::exp(-time / voice.sweepTime));
    for (Filter& filter : _lowpass) filter.Tune(cutoff, voice.resonance);
    // For the noise wave, the noise is the voice itself and the `noise` setting is not used.
    const float noise = voice.wave == Wave::Noise ? 1 : voice.noise;
    const float from = Envelope(voice, time, _held);
    // The next block starts from this value, so the gain has no steps that would be heard as
    // clicks.
    const float to = Envelope(voice, time + kControlFrames * kFrameSeconds, _held);

    for (int frame = 0; frame < kControlFrames; ++frame) {
      float left = _noise.Next() * noise;
      // Both sides get the same noise, which puts it in the middle; only the oscillators are
      // spread.
      float right = left;
      for (Oscillator& oscillator : _oscillators) {
        const float value = oscillator.Next(voice, step, fm);
        left += value * oscillator.left;
        right += value * oscillator.right;
      }
      const float gain = from + (to - from) * static_cast<float>(frame) / kControlFrames;
      *out++ = Shape(0, left) * gain * (1 - voice.pan);
      *out++ = Shape(1, right) * gain * (1 + voice.pan);
    }
  }

 private:
  // Each side needs its own pair of filters, because a filter remembers the samples before.
  float Shape(int side, float value) {
    return _highpass[side].Process(_lowpass[side].Process(value).low).high;
  }

  const Instrument& _instrument;
  float _pitch;
  float _held;
  // Built from _instrument, which must therefore stay declared above it.
  std::vector<Oscillator> _oscillators = MakeOscillators(_instrument);
  Noise _noise;
  std::array<Filter, kOutputChannels> _lowpass;
  std::array<Filter, kOutputChannels> _highpass;
};

// Writes over what `to` already holds, so settings that the line leaves out keep the values of the
// base.
void ReadSettings(const ScriptLine& line, Instrument& to) {
  constexpr std::size_t kFirstSetting = 3;
  line.ReadSettings(kFirstSetting, {{"octave", &to.octave},
                                    {"pitch", &to.pitch},
                                    {"level", &to.level},
                                    {"pan", &to.pan},
                                    {"unison", &to.unison},
                                    {"detune", &to.detune},
                                    {"noise", &to.noise},
                                    {"fm", &to.fm},
                                    {"fm-ratio", &to.fmRatio},
                                    {"fm-time", &to.fmTime},
                                    {"bend", &to.bend},
                                    {"bend-time", &to.bendTime},
                                    {"vibrato", &to.vibrato},
                                    {"attack", &to.attack},
                                    {"decay", &to.decay},
                                    {"sustain", &to.sustain},
                                    {"release", &to.release},
                                    {"cutoff", &to.cutoff},
                                    {"resonance", &to.resonance},
                                    {"sweep", &to.sweep},
                                    {"sweep-time", &to.sweepTime},
                                    {"highpass", &to.highpass},
                                    {"reverb", &to.reverb},
                                    {"echo", &to.echo}});
  // The attack, decay, resonance and the fm, bend and sweep times are all divided by. A release of
  // 0 is allowed, as it has a meaning of its own in Envelope.
  if (std::min({to.attack, to.decay, to.fmTime, to.bendTime, to.sweepTime, to.cutoff, to.resonance,
                to.highpass}) <= 0 ||
      to.release < 0) {
    line.Fail("times, frequencies and the resonance must be above 0");
  }
  if (to.unison < 1 || to.unison > kMaxUnison) line.Fail("unison must be 1 to 7");
  // Without a release the envelope would stay at the sustain level, and the note would be cut off
  // while still sounding.
  if (to.sustain > 0 && to.release == 0) line.Fail("an instrument that sustains needs a release");
}

}  // namespace

void Band::Declare(const ScriptLine& line) {
  static const std::map<std::string_view, Wave> kWaves{{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"square", Wave::Square},
                                                       {"noise", Wave::Noise}};
  const auto wave = kWaves.find(line.Word(2));
  // The names of the waves go first, so an instrument called "saw" can't serve as a base. The base
  // is copied: declaring it anew later doesn't change the instruments made from it.
  Instrument instrument =
      wave == kWaves.end() ? Find(line.Word(2), line) : Instrument{.wave = wave->second};
  ReadSettings(line, instrument);
  _instruments[line.Word(1)] = instrument;
}

// The reference stays valid while more instruments are declared, as a std::map doesn't move its
// entries. Declaring the same name again changes the instrument behind it.
const Instrument& Band::Find(const std::string& name, const ScriptLine& line) const {
  const auto found = _instruments.find(name);
  if (found == _instruments.end()) line.Fail(fmt::format("there is no instrument \"{}\"", name));
  return found->second;
}

Samples RenderNote(const Instrument& instrument, float pitch, float seconds) {
  // Whole blocks, as Render writes no less: 100 frames become 4 blocks, or 128 frames. The extra
  // one also means that a note is not empty, which Mixdown::Play relies on to tell which notes it
  // has rendered.
  const FrameCount blocks =
      SecondsToFrames(RingingSeconds(instrument, seconds)) / kControlFrames + 1;
  Samples samples(blocks * kControlFrames * kOutputChannels);
  NoteSynth synth(instrument, pitch, seconds);
  for (FrameCount frame = 0; frame < FramesOf(samples); frame += kControlFrames) {
    synth.Render(static_cast<float>(FramesToSeconds(frame)), &samples[frame * kOutputChannels]);
  }
  SetLoudestMoment(samples, instrument.level);
  return samples;
}

}  // namespace ostrel::content
