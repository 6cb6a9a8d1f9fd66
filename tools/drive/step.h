// The kinds of step that a script can hold. Each family registers its own, in a file under steps/:
//
//   const StepFamily kSteps{
//       {"wait frames", "N", "Runs N frames.", [](Arguments& words) -> Action {
//          return [count = words.Integer()](Session& session) { session.RunFrames(count); };
//        }},
//   };
//
// A whole script is read before any of it runs, so a mistyped step shows at once.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/drive/arguments.h"
#include "tools/drive/script.h"

namespace ostrel::drive {

class Session;

// Throws StepError when it cannot be done.
using Action = std::function<void(Session&)>;

struct StepKind {
  // One or more words. Where several names fit a line, the longest is meant.
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
  Action (*read)(Arguments& words);
};

struct StepFamily {
  StepFamily(std::initializer_list<StepKind> kinds);
};

// Throws StepError, with the line's place.
Action ReadStep(const ScriptLine& line);
std::string DescribeSteps();

}  // namespace ostrel::drive
