// Lines of words, the form of the small tables that lie beside sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::content {

struct TableRow {
  int line = 0;
  std::vector<std::string> words;
};

// Blanks part the words, and double quotes make one word of what they hold. Empty lines and lines
// that begin with "//" are skipped. Errors name `file`.
std::vector<TableRow> ParseTextTable(std::string_view file, std::string_view text);

}  // namespace ostrel::content
