/*
 * Turns a score into the cues that a chart can follow. It first works out the tick grid and the
 * window in which notes may lie, then collects tune and drums from the whole score, and cuts what
 * falls outside the window last. That order matters: a note's height and interval are measured
 * against its full phrase and its true predecessor, even if those are cut afterwards.
 */
#include "tools/content/chart/cues.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/content/chart/chart_rules.h"
#include "tools/content/sound/score.h"

namespace ostrel::content {
namespace {

constexpr int kPhraseBars = 4;

const std::map<std::string_view, Drum> kDrums = {
    {"crash", Drum::kCymbal}, {"snare", Drum::kBackbeat}, {"clap", Drum::kBackbeat},
    {"rim", Drum::kBackbeat}, {"kick", Drum::kPulse},     {"tom", Drum::kPulse},
};

// Rounds to the nearest tick, so a third of a beat written as 0.33 still becomes 4.
int Ticks(double beats) {
  return static_cast<int>(std::lround(beats * kTicksPerBeat));
}

// By tick. Of notes that sound together, the ear follows the highest.
std::map<int, const ScoreNote*> TuneOf(const Score& score) {
  std::map<int, const ScoreNote*> tune;
  for (const ScoreNote& note : score.notes) {
    if (note.instrumentName != "voice" && note.instrumentName != "riff") continue;
    // A new tick starts with a null pointer, hence the test. Of equal pitches the first in the
    // score stays. The pointers refer to the score's notes, so the score must outlive the map.
    const ScoreNote*& top = tune[Ticks(note.beat)];
    if (top == nullptr || note.pitch > top->pitch) top = &note;
  }
  return tune;
}

void AddPhrase(const std::map<int, const ScoreNote*>& tune, int fromTick, int toTick,
               bool isMirrored, Cues& cues) {
  const auto first = tune.lower_bound(fromTick);
  const auto last = tune.lower_bound(toTick);
  // A phrase without notes has no lowest or highest to read.
  if (first == last) return;
  const auto [lowest, highest] = std::ranges::minmax_element(
      first, last, {}, [](const auto& entry) { return entry.second->pitch; });
  // At least 1, so that a phrase on a single pitch does not divide by zero; its heights are all 0.
  // Pitches 60, 64 and 67 give 0, 0.57 and 1.
  const float range = std::max(1.0f, highest->second->pitch - lowest->second->pitch);

  for (auto entry = first; entry != last; ++entry) {
    const auto [tick, note] = *entry;
    const auto next = std::next(entry);
    // Looks back across the phrase's border; only the very first note of the tune has no
    // predecessor and gets an interval of 0.
    const float pitchBefore = entry == tune.begin() ? note->pitch : std::prev(entry)->second->pitch;
    // The cue is cut where the next note starts, but the rest is measured from the full length. A
    // note at tick 48 of 6 ticks, with the next at 60, leaves 6 ticks and so counts as before a
    // rest.
    const int ticks = Ticks(note->beats);
    cues.tune.push_back({
        .tick = tick,
        .ticks = next == tune.end() ? ticks : std::min(ticks, next->first - tick),
        .height = (note->pitch - lowest->second->pitch) / range,
        .interval = static_cast<int>(note->pitch - pitchBefore),
        .isBeforeRest = next == tune.end() || next->first - tick - ticks >= kTicksPerBeat / 2,
        .isMirrored = isMirrored,
    });
  }
}

void AddTune(const Score& score, Cues& cues) {
  const auto tune = TuneOf(score);
  bool isMirrored = false;
  for (const ScoreSection& section : score.sections) {
    const int endBar = section.firstBar + section.bars;
    // Phrases are counted from the start of their section, and the last may be shorter: ten bars
    // give 4, 4 and 2.
    for (int bar = section.firstBar; bar < endBar; bar += kPhraseBars) {
      AddPhrase(tune, bar * cues.ticksPerBar,
                std::min(bar + kPhraseBars, endBar) * cues.ticksPerBar, isMirrored, cues);
    }
    isMirrored = !isMirrored;
  }
}

void AddDrums(const Score& score, Cues& cues) {
  for (const ScoreNote& note : score.notes) {
    const auto drum = kDrums.find(note.instrumentName);
    const bool isGhostNote = note.gain < 1;
    if (drum != kDrums.end() && !isGhostNote)
      cues.drums.push_back({Ticks(note.beat), drum->second});
  }
  // Where there is no room for all, strokes on the beat go before those between.
  std::ranges::stable_sort(cues.drums, {}, [](const DrumCue& cue) {
    // False sorts before true, so a kick on the beat goes before a crash between beats. Within
    // each group cymbals lead, and equal strokes keep the score's order.
    return std::pair(cue.tick % kTicksPerBeat != 0, cue.drum);
  });
}

int FirstBarOfLast(const Score& score, const std::string& name) {
  // Searches from the back, so that a repeated section is found at its last appearance.
  const auto section =
      std::ranges::find(score.sections.rbegin(), score.sections.rend(), name, &ScoreSection::name);
  if (section == score.sections.rend()) throw std::invalid_argument("there is no such section");
  return section->firstBar;
}

}  // namespace

Cues ReadCues(const Score& score, const std::string& chanceSection) {
  Cues cues{.secondsPerTick = score.Seconds(1) / kTicksPerBeat,
            .ticksPerBar = score.beatsPerBar * kTicksPerBeat};
  // Adding one after rounding down keeps the first tick strictly later than the lead-in, as
  // CheckChart demands. Bars of 2 s give 3 bars, or 6 s; bars of 1.5 s give 4, although 3 would be
  // exactly 4.5 s.
  const int leadInBars = static_cast<int>(kLeadInSeconds / cues.Seconds(cues.ticksPerBar)) + 1;
  const int leadOutBeats = static_cast<int>(kLeadOutSeconds / score.Seconds(1)) + 1;
  cues.firstTick = leadInBars * cues.ticksPerBar;
  cues.lastTick = score.Bars() * cues.ticksPerBar - leadOutBeats * kTicksPerBeat;
  cues.chanceTick = FirstBarOfLast(score, chanceSection) * cues.ticksPerBar;

  AddTune(score, cues);
  AddDrums(score, cues);
  const auto isOutside = [&](const auto& cue) {
    return cue.tick < cues.firstTick || cue.tick > cues.lastTick;
  };
  std::erase_if(cues.tune, isOutside);
  std::erase_if(cues.drums, isOutside);
  return cues;
}

}  // namespace ostrel::content
