/*
 * Reads a step's text from front to back through one view, `_rest`, which each successful read
 * shortens. It stays trimmed at both ends between calls, so being empty means that no word is
 * left, and its first character starts the next one. The typed reads are built on Word. The text
 * itself is not copied, so it must outlive the Arguments.
 */
#include "tools/drive/arguments.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/text/strings.h"
#include "tools/drive/script.h"

namespace ostrel::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

[[noreturn]] void Refuse(std::string_view word, std::string_view expected) {
  throw StepError(fmt::format("\"{}\" is not {}", word, expected));
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Trimmed(text)) {}

bool Arguments::Accept(std::string_view words) {
  if (!_rest.starts_with(words)) return false;
  const std::string_view after = _rest.substr(words.size());
  // Only whole words count: "tap" does not match the front of "tapping". A failed match takes
  // nothing, so the caller can try another.
  if (!after.empty() && kBlanks.find(after.front()) == std::string_view::npos) return false;
  _rest = Trimmed(after);
  return true;
}

std::string Arguments::Word() {
  if (IsEmpty()) throw StepError("an argument is missing");
  const bool isQuoted = _rest.front() == '"';
  if (isQuoted) _rest.remove_prefix(1);
  const std::size_t end = _rest.find_first_of(isQuoted ? "\"" : kBlanks);
  if (isQuoted && end == std::string_view::npos) throw StepError("a quote is not closed");
  std::string word(_rest.substr(0, end));
  // Steps over the closing quote or the blank: from "a b" in quotes followed by c, the word is a b
  // and c is left.
  _rest = end == std::string_view::npos ? "" : Trimmed(_rest.substr(end + 1));
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = ParseDouble(word);
  if (!number || !std::isfinite(*number)) Refuse(word, "a number");
  return *number;
}

int Arguments::Integer() {
  const std::string word = Word();
  const std::optional<int> number = ParseInt(word);
  if (!number) Refuse(word, "a whole number");
  return *number;
}

Vec2 Arguments::Point() {
  // Braces fix the order of evaluation, so x is read before y.
  return {static_cast<float>(Number()), static_cast<float>(Number())};
}

Vec2 Arguments::Size() {
  constexpr int kLongestSide = 8192;
  const std::string word = Word();
  const std::vector<std::string> sides = Split(word, "x");
  Vec2 size;
  for (const int axis : {0, 1}) {
    // A wrong number of sides or an unreadable one becomes 0, which the range check below refuses
    // with the same message.
    size[axis] = sides.size() == 2 ? ParseInt(sides[axis]).value_or(0) : 0;
    if (size[axis] < 1 || size[axis] > kLongestSide) Refuse(word, "a size such as 1280x720");
  }
  return size;
}

std::string Arguments::Text() {
  // A quoted text ends at its quote, and what follows stays for the next read or for ExpectEnd.
  if (IsEmpty() || _rest.front() == '"') return Word();
  return std::string(std::exchange(_rest, {}));
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw StepError(fmt::format("\"{}\" is one argument too many", _rest));
}

}  // namespace ostrel::drive
