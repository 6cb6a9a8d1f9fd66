/*
 * Fills placeholders and builds the sets of variables that fill them. Substitute cuts out each
 * placeholder and has Evaluate look up the name and run the steps from left to right, with Blend
 * doing the colour steps. On the other side, ParseVariableTable turns each table line into one
 * set, and JoinRows combines sets wherever Agree finds no contradiction. Nothing is kept between
 * calls.
 */
#include "tools/content/svg/variables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "tools/content/builder.h"
#include "tools/content/text_table.h"

namespace ostrel::content {
namespace {

constexpr int kBlack = 0;
constexpr int kWhite = 255;

// Removes the front of `text` up to and with `separator`, and returns it without.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator the whole text is taken, and the limit below keeps the removal from
  // running past its end.
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

// Moves each channel of "#RRGGBB" by the share `amount` toward `target`.
std::string Blend(std::string_view color, int target, std::string_view amount) {
  unsigned rgb = 0;
  // The number must reach the end of the text, so "#12345G" is refused although it starts well.
  if (color.size() != std::string_view("#RRGGBB").size() || color[0] != '#' ||
      std::from_chars(color.begin() + 1, color.end(), rgb, 16).ptr != color.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour like #RRGGBB", color));
  }
  // An empty amount parses nothing yet ends where it should; the -1 left in place then fails the
  // range check. NaN fails it too.
  double share = -1;
  if (std::from_chars(amount.begin(), amount.end(), share).ptr != amount.end() ||
      !(share >= 0 && share <= 1)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a share from 0 to 1", amount));
  }
  std::string blended = "#";
  for (const int shift : {16, 8, 0}) {
    // "#804000" darkened by 0.5 gives "#402000". Lightened by 0.5 it gives "#C0A080", as 128 moves
    // to 191.5 and is rounded to 192.
    blended += fmt::format("{:02X}", std::lround(std::lerp(rgb >> shift & 0xFF, target, share)));
  }
  return blended;
}

std::string Evaluate(std::string_view steps, const Variables& variables) {
  const std::string_view name = TakeUntil(steps, '|');
  std::optional<std::string> value;
  // A missing name is no fault yet, because a later step may supply a default.
  if (const auto found = variables.find(name); found != variables.end()) value = found->second;
  while (!steps.empty()) {
    std::string_view argument = TakeUntil(steps, '|');
    const std::string_view step = TakeUntil(argument, ' ');
    if (step == "default") {
      if (!value) value = argument;
    } else if (step == "darken" || step == "lighten") {
      // Skipped while there is no value, so the order of steps matters: a default before "darken"
      // is darkened, one after it is used as written.
      if (value) value = Blend(*value, step == "darken" ? kBlack : kWhite, argument);
    } else {
      throw std::invalid_argument(fmt::format("there is no step \"{}\"", step));
    }
  }
  if (!value) throw std::invalid_argument(fmt::format("there is no variable \"{}\"", name));
  return *value;
}

bool Agree(const Variables& left, const Variables& right) {
  // Rows without a common column agree, so joining them yields every pair.
  return std::ranges::all_of(right, [&](const auto& column) {
    const auto shared = left.find(column.first);
    return shared == left.end() || shared->second == column.second;
  });
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
  std::string filled;
  for (std::size_t start = text.find("${"); start != text.npos; start = text.find("${")) {
    const std::size_t end = text.find('}', start);
    if (end == text.npos) throw std::invalid_argument("a \"${\" is not closed");
    filled += text.substr(0, start);
    // In "a${b}c" the start is 1 and the end 4, which leaves the one letter "b". The first "}"
    // closes, so placeholders cannot nest, and a filled-in value is not searched again.
    filled += Evaluate(text.substr(start + 2, end - start - 2), variables);
    text.remove_prefix(end + 1);
  }
  return filled += text;
}

std::vector<Variables> ParseVariableTable(std::string_view file, std::string_view text) {
  const std::vector<TableRow> lines = ParseTextTable(file, text);
  std::vector<Variables> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string>& columns = lines[0].words;
    const std::vector<std::string>& words = lines[i].words;
    if (words.size() != columns.size()) {
      throw ContentError(file, lines[i].line,
                         fmt::format("{} values for {} columns", words.size(), columns.size()));
    }
    Variables& row = rows.emplace_back();
    for (std::size_t column = 0; column < columns.size(); ++column) {
      row[columns[column]] = words[column];
    }
  }
  return rows;
}

std::vector<Variables> JoinRows(const std::vector<Variables>& left,
                                const std::vector<Variables>& right) {
  std::vector<Variables> joined;
  for (const Variables& leftRow : left) {
    for (const Variables& rightRow : right) {
      if (Agree(leftRow, rightRow)) {
        // Common columns are equal by now, so insertion only adds the new ones. Results follow the
        // left order first, then the right.
        joined.emplace_back(leftRow).insert(rightRow.begin(), rightRow.end());
      }
    }
  }
  return joined;
}

}  // namespace ostrel::content
