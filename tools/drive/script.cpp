/*
 * Reads a script into one flat list of steps: a recursive walk skips blank lines and comments, and
 * puts the lines of an included file where the include stood. Each step keeps the file and line it
 * was written at, so a message can point into an included file.
 */
#include "tools/drive/script.h"

#include <fstream>

#include <fmt/format.h>

#include "tools/drive/arguments.h"

namespace ostrel::drive {
namespace {

// The script itself is at depth 0, so includes may nest 16 deep; a file that includes itself fails
// there instead of recursing without end.
constexpr int kMaxIncludeDepth = 16;

void AppendLines(std::istream& stream, const std::filesystem::path& file, int depth,
                 Script& script) {
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    const std::string place = fmt::format("{}:{}", file.string(), ++number);
    Arguments words(line);
    if (words.IsEmpty() || words.Peek().starts_with('#')) continue;
    if (!words.Accept("include")) {
      script.push_back({place, std::string(words.Peek())});
      continue;
    }
    const std::filesystem::path included = file.parent_path() / words.Peek();
    std::ifstream includedStream(included);
    // A folder can open as a stream without an error, so the kind of file is checked too.
    if (!includedStream || !std::filesystem::is_regular_file(included)) {
      throw StepError(fmt::format("{}: cannot read {}", place, included.string()));
    }
    if (depth == kMaxIncludeDepth) throw StepError(place + ": the includes form a circle");
    AppendLines(includedStream, included, depth + 1, script);
  }
}

}  // namespace

Script ReadScript(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) {
    throw StepError("cannot read " + file.string());
  }
  return ReadScript(stream, file.string());
}

Script ReadScript(std::istream& stream, const std::string& name) {
  Script script;
  AppendLines(stream, name, 0, script);
  return script;
}

}  // namespace ostrel::drive
