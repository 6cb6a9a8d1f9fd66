// A drive script: one step a line, with `#` comments and `include FILE`.
#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrel::drive {

// A step that is written wrongly, or that could not be done.
class StepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptLine {
  // "file:line", for messages.
  std::string place;
  std::string text;
};

using Script = std::vector<ScriptLine>;

// Both put the lines of included files in place. An include is relative to the including file, and
// to the working folder in a stream. They throw StepError.
Script ReadScript(const std::filesystem::path& file);
Script ReadScript(std::istream& stream, const std::string& name);

}  // namespace ostrel::drive
