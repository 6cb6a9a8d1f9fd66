// The plain text that scores, effects and voices are written in: lines of words, as in the text
// tables, and "include FILE", whose path starts at the file's own folder.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::content {

// Every call throws a ContentError for this line when the line is not as asked.
struct ScriptLine {
  std::string file;
  int number = 0;
  std::vector<std::string> words;

  const std::string& Word(std::size_t index) const;
  float Number(std::size_t index) const { return ToNumber(Word(index)); }
  float ToNumber(std::string_view text) const;
  // The words from `first` on, with a space between them.
  std::string Rest(std::size_t first) const;
  // Reads the "name=number" words from `first` on into the targets of those names.
  void ReadSettings(std::size_t first, const std::map<std::string_view, float*>& targets) const;

  [[noreturn]] void Fail(std::string_view message) const;
};

using Script = std::vector<ScriptLine>;
// Gives the text of a source: `Job::Read` or `Plan::Read`.
using SourceReader = std::function<std::string_view(const std::string& path)>;

Script ReadScript(const std::string& path, const SourceReader& read);

}  // namespace ostrel::content
