/*
 * Adds rendered notes to a dry stereo mix and to mono sends for reverb and echo, which Finish then
 * mixes in. Rendered notes are kept by the address of their instrument, so an instrument must not
 * change between calls to Play.
 */
#include "tools/content/sound/mixdown.h"

#include "tools/content/sound/room.h"

namespace ostrel::content {

Mixdown::Mixdown(double seconds) : _dry(SecondsToFrames(seconds) * kOutputChannels) {}

void Mixdown::Play(const Instrument& instrument, float pitch, double start, float seconds,
                   float gain) {
  // Without a release the length doesn't alter the sound, so notes of all lengths share one entry.
  Samples& note = _notes[{&instrument, pitch, instrument.release == 0 ? 0 : seconds}];
  if (note.empty()) note = RenderNote(instrument, pitch, seconds);

  const FrameCount first = SecondsToFrames(start);
  const FrameCount frames = std::min(FramesOf(note), FramesOf(_dry) - first);
  // A note that starts past the end gives a negative count, and must leave before its address in
  // the mix is taken.
  if (frames <= 0) return;
  const float* in = note.data();
  float* dry = &_dry[first * kOutputChannels];
  for (FrameCount i = 0; i < frames * kOutputChannels; ++i) dry[i] += in[i] * gain;

  const auto send = [&](std::vector<float>& effect, float amount) {
    if (amount == 0) return;
    // Makes room on the first send; later calls find the size right already.
    effect.resize(FramesOf(_dry));
    float* out = &effect[first];
    const float share = gain * amount / kOutputChannels;
    for (FrameCount i = 0; i < frames; ++i) out[i] += (in[2 * i] + in[2 * i + 1]) * share;
  };
  send(_reverbSend, instrument.reverb);
  send(_echoSend, instrument.echo);
}

// Moves the mix out, so it must be the last call.
Samples Mixdown::Finish(float echoSeconds) {
  AddEcho(_echoSend, echoSeconds, _dry);
  AddReverb(_reverbSend, _dry);
  return std::move(_dry);
}

}  // namespace ostrel::content
