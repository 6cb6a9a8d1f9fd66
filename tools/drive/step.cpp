/*
 * Keeps the kinds of step by name in one map, filled by the families as they are constructed, and
 * turns each line of a script into an action by trying those names.
 */
#include "tools/drive/step.h"

#include <map>

#include <fmt/format.h>

namespace ostrel::drive {
namespace {

// Made on first use, since families in other files may be constructed before this file's own
// statics.
std::map<std::string_view, StepKind>& Kinds() {
  static std::map<std::string_view, StepKind> kinds;
  return kinds;
}

Action ReadStep(Arguments words) {
  // Backward, since a name sorts after those that it starts with.
  for (auto entry = Kinds().rbegin(); entry != Kinds().rend(); ++entry) {
    // "wait frames" is tried before "wait", which would otherwise accept the line and leave
    // "frames" as an argument.
    if (!words.Accept(entry->first)) continue;
    Action action = entry->second.read(words);
    words.ExpectEnd();
    return action;
  }
  throw StepError("there is no such step; --help lists them");
}

}  // namespace

StepFamily::StepFamily(std::initializer_list<StepKind> kinds) {
  // A name that is already taken keeps its first kind.
  for (const StepKind& kind : kinds) Kinds().emplace(kind.name, kind);
}

Action ReadStep(const ScriptLine& line) {
  try {
    return ReadStep(Arguments(line.text));
  } catch (const StepError& error) {
    // Adds the place and the line's text, which the inner reader does not know.
    throw StepError(fmt::format("{}: {}: {}", line.place, line.text, error.what()));
  }
}

std::string DescribeSteps() {
  std::string text;
  for (const auto& [name, kind] : Kinds()) {
    text += fmt::format("  {:<34} {}\n", fmt::format("{} {}", name, kind.arguments), kind.help);
  }
  return text;
}

}  // namespace ostrel::drive
