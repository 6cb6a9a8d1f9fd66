/*
 * Cuts text into lines and each line into words, and keeps the line number with the words so that
 * later errors can point to it. Skipped lines are counted too.
 */
#include "tools/content/text_table.h"

#include <algorithm>

#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

constexpr std::string_view kBlanks = " \t\r";

TableRow ParseRow(std::string_view file, int line, std::string_view text) {
  TableRow row{line};
  for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
    // Only at the start of a line; further on, "//" is an ordinary word.
    if (row.words.empty() && text.substr(start).starts_with("//")) break;
    const bool isQuoted = text[start] == '"';
    start += isQuoted;
    const std::size_t end = text.find_first_of(isQuoted ? "\"" : kBlanks, start);
    if (isQuoted && end == text.npos) throw ContentError(file, line, "a quote is not closed");
    // A pair of quotes with nothing between them still makes a word, an empty one.
    row.words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end == text.npos ? end : end + 1);
  }
  return row;
}

}  // namespace

std::vector<TableRow> ParseTextTable(std::string_view file, std::string_view text) {
  std::vector<TableRow> rows;
  for (int line = 1; !text.empty(); ++line) {
    // Just past the newline, or at the end of the text if the last line has none: "ab" gives 2.
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view content = text.substr(0, end - (text[end - 1] == '\n'));
    if (TableRow row = ParseRow(file, line, content); !row.words.empty()) {
      rows.push_back(std::move(row));
    }
    text.remove_prefix(end);
  }
  return rows;
}

}  // namespace ostrel::content
