/*
 * Reads a script into one flat list of lines, with each "include" replaced by the lines of the
 * file it names, and gives checked access to their words and numbers. A line keeps the file and
 * number it came from, so an error inside an include still points to the right place.
 */
#include "tools/content/sound/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/text/strings.h"
#include "tools/content/builder.h"
#include "tools/content/text_table.h"

namespace ostrel::content {
namespace {

constexpr int kMaxIncludeDepth = 8;

void AppendFile(Script& script, const std::string& path, const SourceReader& read, int depth) {
  for (TableRow& row : ParseTextTable(path, read(path))) {
    ScriptLine line{.file = path, .number = row.line, .words = std::move(row.words)};
    if (line.Word(0) != "include") {
      script.push_back(std::move(line));
      continue;
    }
    // The first file has depth 0, so includes may nest eight deep. A longer chain fails here even
    // if it has no circle.
    if (depth == kMaxIncludeDepth) line.Fail("the includes go round in a circle");
    // Normalising turns "a/b/../c" into "a/c", so that the reader is asked for the plain form of
    // the path.
    const auto included = std::filesystem::path(path).parent_path() / line.Word(1);
    AppendFile(script, included.lexically_normal().string(), read, depth + 1);
  }
}

}  // namespace

const std::string& ScriptLine::Word(std::size_t index) const {
  if (index >= words.size()) Fail(fmt::format("something must follow \"{}\"", words.back()));
  return words[index];
}

float ScriptLine::ToNumber(std::string_view text) const {
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Leftover text, as in "3x", is refused, and so are "inf" and "nan", which from_chars accepts.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) {
    Fail(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

std::string ScriptLine::Rest(std::size_t first) const {
  std::string rest = Word(first);
  for (std::size_t i = first + 1; i < words.size(); ++i) rest += ' ' + words[i];
  return rest;
}

void ScriptLine::ReadSettings(std::size_t first,
                              const std::map<std::string_view, float*>& targets) const {
  // Targets that are not named keep their values, so a caller can put defaults there first. If a
  // name comes twice, the last number counts.
  for (std::size_t i = first; i < words.size(); ++i) {
    const std::vector<std::string> sides = Split(words[i], "=");
    const auto target = targets.find(sides.front());
    if (sides.size() != 2 || target == targets.end()) {
      Fail(fmt::format("\"{}\" is not a setting", words[i]));
    }
    *target->second = ToNumber(sides.back());
  }
}

void ScriptLine::Fail(std::string_view message) const {
  throw ContentError(file, number, message);
}

Script ReadScript(const std::string& path, const SourceReader& read) {
  Script script;
  AppendFile(script, path, read, 0);
  return script;
}

}  // namespace ostrel::content
