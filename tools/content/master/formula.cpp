/*
 * Evaluates formulas by recursive descent and puts their values into the text around them. Sum
 * calls Product and Product calls Operand, so * / % bind tighter than + and -, and a parenthesis
 * leads from Operand back to Sum. Each method takes what it understands from the front of _rest
 * and leaves the remainder to its caller.
 */
#include "tools/content/master/formula.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace ostrel::content {
namespace {

class Formula {
 public:
  Formula(std::string_view text, const FormulaValues& values)
      : _text(text), _rest(text), _values(values) {}

  std::int64_t Evaluate() {
    const std::int64_t value = Sum();
    // Spaces are not skipped: "1 + 2" stops after the 1 and fails here.
    if (!_rest.empty()) Fail(fmt::format("does not expect \"{}\"", _rest));
    return value;
  }

 private:
  std::int64_t Sum() {
    std::int64_t value = Product();
    while (true) {
      if (Accept('+')) {
        value = Checked(value + Product());
      } else if (Accept('-')) {
        value = Checked(value - Product());
      } else {
        return value;
      }
    }
  }

  // Works from left to right and drops fractions, so 7/2*2 is 6.
  std::int64_t Product() {
    std::int64_t value = Operand();
    while (true) {
      if (Accept('*')) {
        value = Checked(value * Operand());
      } else if (Accept('/')) {
        value /= Divisor();
      } else if (Accept('%')) {
        value %= Divisor();
      } else {
        return value;
      }
    }
  }

  std::int64_t Divisor() {
    const std::int64_t value = Operand();
    if (value == 0) Fail("divides by zero");
    return value;
  }

  std::int64_t Operand() {
    if (Accept('(')) {
      const std::int64_t value = Sum();
      if (!Accept(')')) Fail("lacks a \")\"");
      return value;
    }
    // A minus is no part of a word, so a negative value is written as 0-3.
    const std::string_view word = TakeWord();
    if (const auto number = ParseInt(word)) return *number;
    const auto named = _values.find(word);
    if (named == _values.end()) Fail(fmt::format("has no value for \"{}\"", word));
    return named->second;
  }

  std::string_view TakeWord() {
    std::size_t length = 0;
    // isalnum is undefined for most negative values, which a plain char can hold.
    while (length < _rest.size() && std::isalnum(static_cast<unsigned char>(_rest[length])))
      ++length;
    return std::exchange(_rest, _rest.substr(length)).substr(0, length);
  }

  bool Accept(char sign) {
    if (!_rest.starts_with(sign)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  std::int64_t Checked(std::int64_t value) const {
    // 50000*50000 is 2500000000 in 64 bits and fails here, since int ends at 2147483647.
    if (!std::in_range<int>(value)) Fail("overflows");
    return value;
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw std::invalid_argument(fmt::format("the formula \"{}\" {}", _text, what));
  }

  std::string_view _text;
  std::string_view _rest;
  const FormulaValues& _values;
};

}  // namespace

std::string ExpandFormulas(std::string_view text, const FormulaValues& values) {
  constexpr std::string_view kOpening = "${";
  std::string result;
  // With id 7, "a${2+3}b${id}" becomes "a5b7": text always begins just after the last formula
  // handled.
  for (std::size_t start = text.find(kOpening); start != text.npos; start = text.find(kOpening)) {
    result += text.substr(0, start);
    text.remove_prefix(start + kOpening.size());
    const std::size_t end = text.find('}');
    if (end == text.npos) throw std::invalid_argument("a formula lacks its \"}\"");
    result += std::to_string(Formula(text.substr(0, end), values).Evaluate());
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

}  // namespace ostrel::content
