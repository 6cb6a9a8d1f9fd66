/*
 * Reads one line of a section, an instrument, a kind and bars of steps, into timed notes at the
 * end of the score. Read repeats the written bars until the section is full, ReadBar divides a bar
 * evenly among its steps, and ReadStep adds notes or lengthens the last ones. Pitches interprets a
 * step by the line's kind, with the section's chords or key.
 */
#include "tools/content/sound/part.h"

#include <fmt/format.h>

#include "engine/text/strings.h"
namespace ostrel::content {
namespace {

constexpr float kAccentGain = 1.35f;
constexpr float kSoftGain = 0.5f;
// Chords are folded into the octave that begins this far below the instrument's C. One then leads
// into the next by small steps, as under a player's hand.
constexpr int kFoldBelow = 3;
constexpr int kTriad = 3;

// The result is -3 to 8: A, at 9, becomes -3, and G at -5 becomes 7. The two octaves added keep
// the left side of % from going negative for the low roots of chords.
int Fold(int semitones) {
  return (semitones + kFoldBelow + 2 * kOctave) % kOctave - kFoldBelow;
}

class PartReader {
 public:
  PartReader(const ScriptLine& line, const Accompaniment& accompaniment, Score& score)
      : _line(line),
        _accompaniment(accompaniment),
        _score(score),
        _instrument(score.band.Find(line.Word(0), line)),
        _kind(line.Word(1)),
        _heldFrom(score.notes.size()) {}

  void Read() {
    const std::vector<std::string> bars = Split(_line.Rest(2), "|");
    // Two written bars fill a section of eight by playing four times; three would break off in the
    // middle.
    if (_accompaniment.bars % std::ssize(bars) != 0) {
      _line.Fail(
          fmt::format("{} bars do not fill a section of {}", bars.size(), _accompaniment.bars));
    }
    for (int bar = 0; bar < _accompaniment.bars; ++bar) ReadBar(bar, bars[bar % bars.size()]);
  }

 private:
  std::vector<std::string> Steps(std::string_view bar) const {
    // A step of a tune can be several characters long, as in "5'+3", so spaces part them. In the
    // other kinds each character is a step and spaces are for the eye: "x.x. x.x." has eight.
    if (_kind == "tune") return Split(bar, " ", EmptyPieces::Drop);
    std::vector<std::string> steps;
    for (const char step : bar) {
      if (step != ' ') steps.emplace_back(1, step);
    }
    return steps;
  }

  void ReadBar(int bar, std::string_view text) {
    const std::vector<std::string> steps = Steps(text);
    // A slip of one step would not be an error otherwise, only a limp in the music.
    if (steps.empty() || (steps.size() > 2 && steps.size() % _score.beatsPerBar != 0)) {
      _line.Fail(fmt::format("the {} steps of \"{}\" do not fit the beats", steps.size(), text));
    }
    // Eight steps in a bar of four beats last half a beat each.
    const double share = 1.0 / static_cast<double>(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      ReadStep(steps[i], bar, static_cast<double>(i) / static_cast<double>(steps.size()), share);
    }
  }

  // `place` and `share` are fractions of the bar.
  void ReadStep(const std::string& step, int bar, double place, double share) {
    std::vector<ScoreNote>& notes = _score.notes;
    const double beats = share * _score.beatsPerBar;
    if (step == "-") {
      // Lengthens all notes of the last step, a whole chord for instance, and reaches back over a
      // bar line.
      for (std::size_t i = _heldFrom; i < notes.size(); ++i) notes[i].beats += beats;
      return;
    }
    // Set before the rest returns, so that a "-" after a "." lengthens nothing.
    _heldFrom = notes.size();
    if (step == ".") return;
    for (const float pitch : Pitches(step, bar, place)) {
      // Beats count from the start of the score: halfway through bar 2, counted from 0, is beat 10
      // at four beats a bar.
      notes.push_back({.instrumentName = _line.Word(0),
                       .instrument = &_instrument,
                       .beat = (_accompaniment.firstBar + bar + place) * _score.beatsPerBar,
                       .beats = beats,
                       .pitch = pitch,
                       .gain = step == "X" ? kAccentGain : (step == "o" ? kSoftGain : 1)});
    }
  }

  std::vector<float> Pitches(const std::string& step, int bar, double place) const {
    const bool isStroke = step == "x" || step == "X" || step == "o";
    std::vector<float> pitches;
    if (_kind == "hits" && isStroke) {
      pitches.push_back(_instrument.pitch);
    } else if (_kind == "chord" && isStroke) {
      // Folds each tone by itself, which may turn the chord over: G major, 7, 11 and 14, becomes
      // 7, -1 and 2.
      const Chord& chord = ChordAt(bar, place);
      for (const int interval : chord.intervals)
        pitches.push_back(Pitch(Fold(chord.root + interval)));
    } else if (_kind == "arp" && step >= "1" && step <= "9") {
      const Chord& chord = ChordAt(bar, place);
      // Only the root is folded here, so higher digits sound higher. The digits run through the
      // first three tones and then go up an octave: on a C major chord "3" is 7, "4" is 12 and "5"
      // is 16.
      const int index = step.front() - '1';
      pitches.push_back(
          Pitch(Fold(chord.root) + chord.intervals[index % kTriad] + index / kTriad * kOctave));
    } else if (_kind == "tune") {
      for (const std::string& name : Split(step, "+")) {
        const auto degree = ReadDegree(name, _accompaniment.key);
        if (!degree) _line.Fail(fmt::format("\"{}\" is not a degree of the scale", name));
        pitches.push_back(Pitch(*degree));
      }
    } else {
      _line.Fail(fmt::format("\"{}\" is not a step of \"{}\"", step, _kind));
    }
    return pitches;
  }

  float Pitch(int semitonesFromC) const {
    // Octave 4 puts C at 60, the same count as ReadPitch.
    return (_instrument.octave + 1) * kOctave + static_cast<float>(semitonesFromC);
  }

  const Chord& ChordAt(int bar, double place) const {
    if (_accompaniment.chords.empty()) _line.Fail("the section needs its \"chords\" first");
    // The bars of chords repeat when there are fewer of them than bars in the section.
    const std::vector<Chord>& chords = _accompaniment.chords[bar % _accompaniment.chords.size()];
    // The chords share the bar equally: with two, a place of 0.5 gets the second. As `place` stays
    // below 1, the index stays in range.
    return chords[static_cast<std::size_t>(place * static_cast<double>(chords.size()))];
  }

  const ScriptLine& _line;
  const Accompaniment& _accompaniment;
  Score& _score;
  const Instrument& _instrument;
  const std::string& _kind;
  // The first of the notes that a "-" would lengthen.
  std::size_t _heldFrom;
};

}  // namespace

void AddPart(const ScriptLine& line, const Accompaniment& accompaniment, Score& score) {
  PartReader(line, accompaniment, score).Read();
}

}  // namespace ostrel::content
