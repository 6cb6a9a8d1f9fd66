/*
 * Turns the lines of a script into a Score in one pass from top to bottom. The lines of a section
 * or pattern are only stored under its name. Notes come about when an "order" line names the
 * section, and its stored lines are then played into the score at the next free bar. What "play",
 * "order" and "loop" refer to must therefore stand above them, and a section sounds in the key in
 * force at its "order" line, not where it was written.
 */
#include "tools/content/sound/score.h"

#include <fmt/format.h>

#include "engine/text/strings.h"
#include "tools/content/builder.h"
#include "tools/content/sound/part.h"

namespace ostrel::content {
namespace {

// A section, or a pattern, which has no length of its own.
struct Block {
  // 0 marks a pattern. A section has at least 1, since Positive refuses anything less.
  int bars = 0;
  Script lines;
};

class ScoreReader {
 public:
  Score Read(const std::string& path, const Script& script) {
    for (const ScriptLine& line : script) ReadLine(line);
    if (_score.sections.empty()) throw ContentError(path, 1, "the score has no \"order\"");
    // Parts are added one after another, so their beats interleave. The stable sort keeps notes on
    // the same beat in the order in which they were added.
    std::ranges::stable_sort(_score.notes, {}, &ScoreNote::beat);
    return std::move(_score);
  }

 private:
  void ReadLine(const ScriptLine& line) {
    const std::string& word = line.Word(0);
    if (word == "tempo") {
      _score.tempo = Positive(line, 1);
    } else if (word == "beats") {
      _score.beatsPerBar = static_cast<int>(Positive(line, 1));
    } else if (word == "level") {
      _score.level = line.Number(1);
    } else if (word == "key") {
      const auto key = ReadKey(line.Word(1), line.Word(2));
      if (!key) line.Fail("a key is written like \"Eb major\"");
      _key = *key;
    } else if (word == "instrument") {
      _score.band.Declare(line);
    } else if (word == "section" || word == "pattern") {
      // A map leaves its entries in place, so the pointer survives later insertions. Writing a
      // name again starts its block afresh, while sections already ordered keep their notes.
      _open = &_blocks[line.Word(1)];
      *_open = {.bars = word == "section" ? static_cast<int>(Positive(line, 2)) : 0};
    } else if (word == "order") {
      for (std::size_t i = 1; i < line.words.size(); ++i) Append(line.Word(i), line);
    } else if (word == "loop") {
      // A section that was ordered twice is found at its first place.
      const auto section = std::ranges::find(_score.sections, line.Word(1), &ScoreSection::name);
      if (section == _score.sections.end()) line.Fail("the loop must name a section of the order");
      _score.loopBar = section->firstBar;
    } else {
      AddToOpenBlock(line);
    }
  }

  static float Positive(const ScriptLine& line, std::size_t index) {
    if (line.Number(index) < 1) line.Fail("the number must be at least 1");
    return line.Number(index);
  }

  void AddToOpenBlock(const ScriptLine& line) {
    if (_open == nullptr) line.Fail(fmt::format("\"{}\" stands outside a section", line.Word(0)));
    if (line.Word(0) != "play") {
      _open->lines.push_back(line);
      return;
    }
    for (std::size_t i = 1; i < line.words.size(); ++i) {
      // The copy is needed when a block plays itself, since a vector cannot insert a range of its
      // own elements. Lines added to the played block later do not reach this one.
      const Script played = Find(line.Word(i), line).lines;
      _open->lines.insert(_open->lines.end(), played.begin(), played.end());
    }
  }

  const Block& Find(const std::string& name, const ScriptLine& line) const {
    const auto block = _blocks.find(name);
    if (block == _blocks.end()) line.Fail(fmt::format("\"{}\" is not written above", name));
    return block->second;
  }

  void Append(const std::string& name, const ScriptLine& order) {
    const Block& block = Find(name, order);
    if (block.bars == 0) order.Fail(fmt::format("\"{}\" is a pattern, not a section", name));
    // Bars() reads the last section, so the first one needs its own case. If A has 4 bars and B
    // has 8, "order A B A" puts them at bars 0, 4 and 12.
    const int firstBar = _score.sections.empty() ? 0 : _score.Bars();
    _score.sections.push_back({.name = name, .firstBar = firstBar, .bars = block.bars});

    Accompaniment accompaniment{.key = _key, .firstBar = firstBar, .bars = block.bars};
    for (const ScriptLine& line : block.lines) {
      if (line.Word(0) == "chords") {
        // Chords hold for the parts below them, until another "chords" line replaces them.
        accompaniment.chords = ReadChords(line);
      } else {
        AddPart(line, accompaniment, _score);
      }
    }
  }

  std::vector<std::vector<Chord>> ReadChords(const ScriptLine& line) const {
    std::vector<std::vector<Chord>> bars;
    // "x y | z" gives two bars: x and y share the first, and z has the second to itself.
    for (const std::string& bar : Split(line.Rest(1), "|")) {
      bars.emplace_back();
      for (const std::string& name : Split(bar, " ", EmptyPieces::Drop)) {
        const auto chord = ReadChord(name, _key);
        if (!chord) line.Fail(fmt::format("\"{}\" is not a chord", name));
        bars.back().push_back(*chord);
      }
      if (bars.back().empty()) line.Fail("a bar has no chord");
    }
    return bars;
  }

  Score _score;
  Key _key;
  std::map<std::string, Block> _blocks;
  Block* _open = nullptr;
};

}  // namespace

Score Score::Read(const std::string& path, const SourceReader& read) {
  return ScoreReader().Read(path, ReadScript(path, read));
}

}  // namespace ostrel::content
