#include "tools/content/sound/performance.h"

#include "tools/content/sound/mastering.h"
#include "tools/content/sound/mixdown.h"

namespace ostrel::content {
namespace {

// A dotted eighth, which falls between the beats.
constexpr double kEchoBeats = 0.75;
// Notes are let go a little early, so that repeated ones are heard apart.
constexpr double kGapBeats = 0.06;

void PlayNotes(const Score& score, double fromBeat, double shiftBeats, Mixdown& mixdown) {
  for (const ScoreNote& note : score.notes) {
    if (note.beat < fromBeat) continue;
    const double held = std::max(note.beats - kGapBeats, note.beats / 2);
    mixdown.Play(*note.instrument, note.pitch, score.Seconds(note.beat + shiftBeats),
                 static_cast<float>(score.Seconds(held)), note.gain);
  }
}

}  // namespace

Recording Perform(const Score& score) {
  const double endBeat = score.Bars() * score.beatsPerBar;
  const double seconds = score.Seconds(endBeat) + Mixdown::kTailSeconds;
  Mixdown mixdown(seconds);
  PlayNotes(score, 0, 0, mixdown);

  Recording recording;
  if (score.loopBar) {
    // The music runs on into its second round until the last bar has died away. Only from there
    // are both rounds the same, so that is where the sound turns back.
    const double loopBeat = *score.loopBar * score.beatsPerBar;
    PlayNotes(score, loopBeat, endBeat - loopBeat, mixdown);
    recording.loop = {SecondsToFrames(score.Seconds(loopBeat) + Mixdown::kTailSeconds),
                      SecondsToFrames(seconds)};
  }
  recording.samples = mixdown.Finish(static_cast<float>(score.Seconds(kEchoBeats)));
  SetAverageLevel(recording.samples, score.level);
  Limit(recording.samples);
  if (!score.loopBar) TrimSilence(recording.samples);
  return recording;
}

}  // namespace ostrel::content
