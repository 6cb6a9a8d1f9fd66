/*
 * Turns a parsed script into finished recordings, one for each cue name. RenderEffects walks the
 * lines once from the top, so an instrument has to be declared above the cue that plays it. A cue
 * takes the lines up to the next entry, and is rendered once per name in its braces, with Choose
 * picking the matching alternative in each line. RenderEffect gathers the notes, plays them into a
 * Mixdown, and then sets the level, limits, and trims or marks the loop, in that order.
 */
#include "tools/content/sound/effects.h"

#include <fmt/format.h>

#include "engine/text/strings.h"
#include "tools/content/sound/harmony.h"
#include "tools/content/sound/mastering.h"
#include "tools/content/sound/mixdown.h"

namespace ostrel::content {
namespace {

constexpr float kEchoSeconds = 0.11f;
// In decibels, for the loudest moment of the cue.
constexpr float kDefaultLevel = -18;
// A looping cue is played this many times over; the last round, in which the earlier ones ring
// on, is the one that repeats.
constexpr int kLoopRounds = 3;

// The instrument belongs to the Band, which has to outlive the note.
struct EffectNote {
  const Instrument* instrument;
  float pitch;
  float start;
  float seconds;
};

// The alternatives of the word's "{a,b,c}"; just the word when it has none.
std::vector<std::string> Alternatives(const std::string& word) {
  // "step{1,2}" gives "step1" and "step2". The text around the braces is kept, and a second pair
  // of braces is left as it stands.
  const std::size_t open = word.find('{');
  const std::size_t close = word.find('}', open);
  if (close == std::string::npos) return {word};
  std::vector<std::string> words = Split(word.substr(open + 1, close - open - 1), ",");
  for (std::string& choice : words) choice = word.substr(0, open) + choice + word.substr(close + 1);
  return words;
}

// Works on its own copy of the line, as the script's line is needed again for the next variant. A
// word without alternatives is shared by all variants.
ScriptLine Choose(ScriptLine line, std::size_t variant) {
  for (std::string& word : line.words) {
    const std::vector<std::string> choices = Alternatives(word);
    if (choices.size() == 1) continue;
    if (variant >= choices.size()) line.Fail("there are fewer alternatives than cues");
    word = choices[variant];
  }
  return line;
}

// "INSTRUMENT START STEP note note …"
void ReadNotes(const ScriptLine& line, const Band& band, std::vector<EffectNote>& notes) {
  // "bell 0 0.1 C4 . E4+G4" plays C4 at 0 s, rests at 0.1 s, and plays E4 and G4 together at 0.2
  // s, each held for 0.1 s. An "x" plays the instrument's own pitch.
  const Instrument& instrument = band.Find(line.Word(0), line);
  float start = line.Number(1);
  const float step = line.Number(2);
  if (start < 0 || step <= 0) line.Fail("the start must not be below 0, and the step above it");
  for (const std::string& word : Split(line.Rest(3), " ", EmptyPieces::Drop)) {
    for (const std::string& name : Split(word, "+")) {
      if (name == ".") continue;
      const auto pitch = ReadPitch(name);
      if (!pitch && name != "x") line.Fail(fmt::format("\"{}\" is not a note", name));
      notes.push_back(
          {&instrument, pitch ? static_cast<float>(*pitch) : instrument.pitch, start, step});
    }
    // Rests move the time on too, while notes joined by "+" share one start.
    start += step;
  }
}

// `lines` begin with the "cue" line.
Recording RenderEffect(std::span<const ScriptLine> lines, std::size_t variant, const Band& band) {
  float level = kDefaultLevel;
  float loopSeconds = 0;
  // The cue line goes through Choose as well, so variants can differ in level and loop.
  Choose(lines.front(), variant).ReadSettings(2, {{"level", &level}, {"loop", &loopSeconds}});
  std::vector<EffectNote> notes;
  for (const ScriptLine& line : lines.subspan(1)) ReadNotes(Choose(line, variant), band, notes);
  if (notes.empty()) lines.front().Fail("the cue has no notes");

  float end = 0;
  for (const EffectNote& note : notes) end = std::max(end, note.start + note.seconds);
  const bool isLoop = loopSeconds > 0;
  // A loop of 2 s makes a mix of 6 s, without a tail, because the ringing is already in the last
  // round.
  Mixdown mixdown(isLoop ? kLoopRounds * loopSeconds : end + Mixdown::kTailSeconds);
  for (int round = 0; round < (isLoop ? kLoopRounds : 1); ++round) {
    for (const EffectNote& note : notes) {
      // A note may start after the loop's length: with a loop of 2 s, one at 2.5 s is heard at 4.5
      // s, inside the last round, and its copy at 6.5 s falls outside the mix.
      const float start = note.start + static_cast<float>(round) * loopSeconds;
      mixdown.Play(*note.instrument, note.pitch, start, note.seconds, 1);
    }
  }

  Recording recording{.samples = mixdown.Finish(kEchoSeconds)};
  // The level has to come before the limiter, as scaling afterwards could lift peaks over the
  // ceiling again.
  SetLoudestMoment(recording.samples, level);
  Limit(recording.samples);
  if (isLoop) {
    // The last round alone, so 4 s to 6 s for a loop of 2 s. A loop is not trimmed, since its end
    // must stay exactly one round after its start.
    recording.loop = {recording.Frames() - SecondsToFrames(loopSeconds), recording.Frames()};
  } else {
    TrimSilence(recording.samples);
  }
  return recording;
}

bool BeginsEntry(const ScriptLine& line) {
  return line.Word(0) == "cue" || line.Word(0) == "instrument";
}

}  // namespace

std::map<std::string, Recording> RenderEffects(const Script& script) {
  Band band;
  std::map<std::string, Recording> effects;
  for (auto line = script.begin(); line != script.end();) {
    // A cue takes its note lines with it, so a line of notes gets here only at the top of the
    // script or after an instrument.
    if (!BeginsEntry(*line)) line->Fail("notes must follow a \"cue\"");
    if (line->Word(0) == "instrument") {
      band.Declare(*line++);
      continue;
    }
    const auto end = std::find_if(line + 1, script.end(), BeginsEntry);
    const std::vector<std::string> names = Alternatives(line->Word(1));
    for (std::size_t variant = 0; variant < names.size(); ++variant) {
      // emplace leaves an existing entry alone and reports it, which also catches a name repeated
      // within one pair of braces.
      if (!effects.emplace(names[variant], RenderEffect({line, end}, variant, band)).second) {
        line->Fail(fmt::format("there is already a cue \"{}\"", names[variant]));
      }
    }
    line = end;
  }
  return effects;
}

}  // namespace ostrel::content
