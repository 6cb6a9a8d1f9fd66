/*
 * Synthesises a voice from kana. Each syllable becomes two postures, one for its onset and one for
 * its vowel, and a single Throat glides from posture to posture while it writes sound. The Throat
 * keeps its posture, phase and filters from one syllable to the next, which is what joins them
 * without a break. The finished sound is levelled, limited and trimmed, and then reduced to one
 * channel.
 */
#include "tools/content/sound/speech.h"

#include <array>

#include "tools/content/sound/dsp.h"
#include "tools/content/sound/mastering.h"
#include "tools/content/sound/syllables.h"

namespace ostrel::content {
namespace {

constexpr float kLevel = -14;
constexpr int kControlFrames = 48;
// The share of the way to its target that each part of the voice covers in a control step.
constexpr float kMouthSpeed = 0.06f;
// The pitch is the slowest to move: after ten steps 78% of the way is still left (0.975^10),
// against 54% for the mouth and 28% for the loudness.
constexpr float kPitchSpeed = 0.025f;
constexpr float kLoudnessSpeed = 0.12f;
// In shares of an ordinary syllable, and the same for long and short ones. At a pace of 7.5 the
// onset takes 0.047 s and the vowel of a syllable of length 1 the other 0.087 s. A syllable must
// be longer than this, or no time is left for its vowel.
constexpr float kOnsetShare = 0.35f;

// The three lowest resonances of a woman's mouth, in hertz, in the order of the vowels.
using Formants = std::array<float, 3>;
// Indexed by Vowel, from A to Hum. Silence has no entry, so it must be handled before any lookup.
constexpr std::array<Formants, 6> kFormants{{{900, 1450, 3000},
                                             {370, 2800, 3500},
                                             {400, 1550, 2900},
                                             {540, 2350, 3100},
                                             {540, 950, 3000},
                                             {300, 1300, 2700}}};
constexpr Formants kFormantGains{1, 0.7f, 0.35f};
constexpr Formants kFormantResonances{4, 8, 10};

// What the voice is aiming at.
struct Posture {
  Formants formants = kFormants.front();
  float pitch = 0;
  float voicing = 0;
  float hiss = 0;
  float hissHertz = 3000;
};

Posture VowelPosture(const Syllable& syllable, const Posture& before) {
  // The mouth and the tune stay where they are while voicing and hiss sink to 0, so a pause fades
  // out without a glide.
  if (syllable.vowel == Vowel::Silence) return {before.formants, before.pitch};
  return {.formants = kFormants[static_cast<int>(syllable.vowel)],
          .pitch = syllable.pitch,
          .voicing = syllable.vowel == Vowel::Hum ? 0.6f : 1,
          .hiss = 0.006f};
}

Posture OnsetPosture(Onset onset, const Posture& vowel) {
  // The hum's formants stand for a closed mouth, from which voiced and nasal onsets open into the
  // vowel.
  const Formants& closed = kFormants[static_cast<int>(Vowel::Hum)];
  switch (onset) {
    case Onset::Stop:
      return {vowel.formants, vowel.pitch, 0, 0.04f, 3500};
    case Onset::Hiss:
      return {vowel.formants, vowel.pitch, 0, 0.12f, 6000};
    case Onset::Breath:
      return {vowel.formants, vowel.pitch, 0.1f, 0.08f, 1800};
    case Onset::Voiced:
      return {closed, vowel.pitch, 0.2f, 0.02f};
    case Onset::Nasal:
      return {closed, vowel.pitch, 0.5f};
    case Onset::Glide:
      return {kFormants[static_cast<int>(Vowel::I)], vowel.pitch, 0.7f};
    case Onset::None:
      break;
  }
  // Without an onset, both holds of the syllable aim at the vowel.
  return vowel;
}

class Throat {
 public:
  explicit Throat(const Speaker& speaker) : _speaker(speaker) { _softener.Tune(3200, 0.6f); }

  const Posture& Present() const { return _posture; }

  void Hold(const Posture& target, float seconds, Samples& out) {
    // Time passes in whole control steps, so a hold is rounded up: 100 frames become three steps,
    // or 144 frames.
    for (FrameCount left = SecondsToFrames(seconds); left > 0; left -= kControlFrames) {
      Approach(target);
      // The pitch is a share of the lilt, which is in semitones: 0.9 with a lilt of 3 raises the
      // voice by 2.7 semitones.
      const float tune = std::exp2(_posture.pitch * _speaker.lilt / kOctave);
      const float step = _speaker.hertz * tune * kFrameSeconds;
      for (int frame = 0; frame < kControlFrames; ++frame) {
        // Next runs once a frame, and its one value goes to every channel.
        out.insert(out.end(), kOutputChannels, Next(step));
      }
    }
  }

 private:
  void Approach(const Posture& target) {
    for (std::size_t i = 0; i < _mouth.size(); ++i) {
      _posture.formants[i] = std::lerp(_posture.formants[i], target.formants[i], kMouthSpeed);
      _mouth[i].Tune(_posture.formants[i] * _speaker.brightness, kFormantResonances[i]);
    }
    _posture.pitch = std::lerp(_posture.pitch, target.pitch, kPitchSpeed);
    _posture.voicing = std::lerp(_posture.voicing, target.voicing, kLoudnessSpeed);
    _posture.hiss = std::lerp(_posture.hiss, target.hiss, kLoudnessSpeed);
    // The colour of the hiss changes at once; only its loudness glides.
    _teeth.Tune(target.hissHertz, 1.5f);
  }

  float Next(float step) {
    // The bare fundamental makes the voice round rather than buzzing.
    constexpr float kFundamental = -0.12f;
    _phase = WrapPhase(_phase + step);
    // The softened buzz feeds the three resonances side by side, and their sum is the vowel. The
    // filters run on even when voicing is 0, so their state never jumps.
    const float buzz = _softener.Process(Sawtooth(_phase, step)).low;
    float voiced = kFundamental * std::sin(kTwoPi * _phase);
    for (std::size_t i = 0; i < _mouth.size(); ++i) {
      voiced += _mouth[i].Process(buzz).band * kFormantGains[i];
    }
    return voiced * _posture.voicing + _teeth.Process(_noise.Next()).band * _posture.hiss;
  }

  // Only a reference, so the speaker must outlive the throat.
  const Speaker& _speaker;
  Posture _posture;
  float _phase = 0;
  Noise _noise;
  Filter _softener;
  std::array<Filter, 3> _mouth;
  Filter _teeth;
};

}  // namespace

Recording Speak(std::string_view kana, const Speaker& speaker) {
  Throat throat(speaker);
  Samples stereo;
  for (const Syllable& syllable : ReadSyllables(kana)) {
    // Taken before the onset is held, so a silence keeps the posture in which the last syllable
    // ended.
    const Posture vowel = VowelPosture(syllable, throat.Present());
    throat.Hold(OnsetPosture(syllable.onset, vowel), kOnsetShare / speaker.pace, stereo);
    throat.Hold(vowel, (syllable.length - kOnsetShare) / speaker.pace, stereo);
  }
  SetLoudestMoment(stereo, kLevel);
  Limit(stereo);
  TrimSilence(stereo);

  Recording recording{.channels = 1};
  for (std::size_t i = 0; i < stereo.size(); i += kOutputChannels) {
    // The throat wrote the same value to each channel, so the first one is enough.
    recording.samples.push_back(stereo[i]);
  }
  return recording;
}

}  // namespace ostrel::content
