/*
 * Formats numbers by way of a string of decimal digits and the place of the point, so that
 * integers and reals share the same rounding and layout. FormatNumber handles the integer-only
 * patterns itself and passes the rest to FormatDecimal, which picks the general form, fixed
 * decimals or a picture. All three end in Write, which rounds, pads and groups. Reals are first
 * cut to their general digits, and later rounding sees only those.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace ostrel {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Enough for each 64-bit integer, so the general form without a precision never rounds one.
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;
// 0.0001 is still written out, while 0.00001 becomes "1E-05".
constexpr int kSmallestPlainExponent = -4;

// The value 0.digits × 10^point. `digits` has no trailing zeros, and is empty for zero.
struct Decimal {
  bool isNegative = false;
  std::string digits;
  int point = 0;

  char DigitAt(int index) const {
    // Places outside the stored digits read as zero, which supplies the padding on both sides in
    // Write.
    return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
  }
  // For zeros alone the search finds nothing, and npos + 1 wraps to 0, so the whole string is
  // erased.
  void DropTrailingZeros() { digits.erase(digits.find_last_not_of('0') + 1); }
};

// One letter and an optional precision, such as "F2".
struct StandardPattern {
  char letter;
  std::optional<int> precision;
};

// How many digits stand on each side of the point.
struct Shape {
  int fewestWhole = 1;
  int fewestDecimals = 0;
  int mostDecimals = 0;
  bool isGrouped = false;
};

Decimal ToDecimal(std::int64_t value) {
  // The sign is cut from the text rather than the value negated, since the smallest integer has no
  // positive counterpart.
  Decimal number{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
  number.point = static_cast<int>(number.digits.size());
  number.DropTrailingZeros();
  return number;
}

Decimal ToDecimal(double value, int significantDigits) {
  const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
  const std::size_t exponent = text.find('e');
  // The exponent counts from behind the first digit and `point` from before it, hence the + 1: 2.5
  // is "2.500000e+00" and becomes "25" with point 1.
  Decimal number{value < 0, Replace(text.substr(0, exponent), ".", ""),
                 *ParseInt(text.substr(exponent + 1)) + 1};
  number.DropTrailingZeros();
  return number;
}

// Keeps the first `count` digits. A negative count leaves zero, and one beyond the digits changes
// nothing.
void RoundToDigits(Decimal& number, int count) {
  const bool roundsUp = number.DigitAt(count) >= '5';
  number.digits.resize(std::clamp<int>(count, 0, std::ssize(number.digits)));
  if (roundsUp) {
    // Nines that carry over become zeros, which are simply left off. 1.996 to three digits goes
    // from "199" to "1" and then "2"; 9.996 runs out of digits and becomes "1" with the point one
    // further right.
    number.digits.erase(number.digits.find_last_not_of('9') + 1);
    if (number.digits.empty()) {
      number.digits = "1";
      ++number.point;
    } else {
      ++number.digits.back();
    }
  }
  number.DropTrailingZeros();
}

std::string Write(Decimal number, const Shape& shape, std::string_view prefix = {}) {
  RoundToDigits(number, number.point + shape.mostDecimals);
  // Also clears the sign, so that -0.001 with two decimals is "0.00" without a minus.
  if (number.digits.empty()) number = {};
  std::string text = number.isNegative ? "-" : "";
  text += prefix;
  // `place` counts down to the point. For 5 with two whole digits, place 2 reads index -1, a zero,
  // and place 1 the "5". With no fewest digits, 0.5 begins at its point.
  for (int place = std::max(number.point, shape.fewestWhole); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    // A comma follows places 4, 7 and so on: 1234567 becomes "1,234,567".
    if (shape.isGrouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int decimals =
      std::max<int>(shape.fewestDecimals, std::ssize(number.digits) - number.point);
  if (decimals > 0) text += '.';
  for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
  return text;
}

std::string WriteGeneral(Decimal number, int precision) {
  RoundToDigits(number, precision);
  // Taken after rounding, which may add a digit: 99999.6 to five digits becomes 100000, whose
  // exponent 5 is too large for the plain form, giving "1E+05".
  const int exponent = number.point - 1;
  if (exponent >= kSmallestPlainExponent && exponent < precision) {
    return Write(number, {.mostDecimals = precision - number.point});
  }
  number.point = 1;
  return Write(number, {.mostDecimals = precision}) + fmt::format("E{:+03}", exponent);
}

std::string WritePicture(Decimal number, std::string_view pattern) {
  const std::size_t begin = pattern.find_first_of("0#");
  if (begin == std::string_view::npos) return std::string(pattern);
  const std::size_t end = pattern.find_last_of("0#") + 1;
  const std::string_view picture = pattern.substr(begin, end - begin);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  // Moves the point instead of multiplying, so no digit changes: 0.125 with "0.#%" gives "12.5%".
  if (Contains(pattern, "%")) number.point += 2;
  const Shape shape{.fewestWhole = static_cast<int>(std::ranges::count(whole, '0')),
                    .fewestDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                    .mostDecimals = static_cast<int>(decimals.size()),
                    .isGrouped = Contains(whole, ",")};
  // The text before the picture goes in as a prefix because the minus stands in front of it: -5
  // with "x0" is "-x5".
  return Write(number, shape, pattern.substr(0, begin)).append(pattern.substr(end));
}

std::optional<StandardPattern> ReadStandard(std::string_view pattern) {
  if (pattern.empty()) return StandardPattern{'G'};
  const char letter = ToUpper(pattern).front();
  // A letter with up to two digits is read as a standard pattern, even if meant as a picture: "B0"
  // ends in a FormatError.
  if (letter < 'A' || letter > 'Z' || pattern.size() > 3 ||
      pattern.find_first_not_of("0123456789", 1) != std::string_view::npos) {
    return std::nullopt;
  }
  return StandardPattern{letter, ParseInt(pattern.substr(1))};
}

std::string FormatDecimal(const Decimal& number, std::string_view pattern, int generalDigits) {
  const std::optional<StandardPattern> standard = ReadStandard(pattern);
  if (!standard) return WritePicture(number, pattern);
  if (standard->letter == 'G') {
    const int precision = standard->precision.value_or(0);
    // A precision of zero counts as none, so "G0" equals "G".
    return WriteGeneral(number, precision > 0 ? precision : generalDigits);
  }
  if (standard->letter != 'F' && standard->letter != 'N') {
    throw FormatError(fmt::format("\"{}\" is no pattern for this number", pattern));
  }
  const int decimals = standard->precision.value_or(kDefaultDecimals);
  return Write(number, {1, decimals, decimals, standard->letter == 'N'});
}

std::string FormatReal(double value, std::string_view pattern, int significantDigits) {
  // These come before ToDecimal, which needs an exponent in the text, and they ignore the pattern.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return FormatDecimal(ToDecimal(value, significantDigits), pattern, significantDigits);
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
  const std::optional<StandardPattern> standard = ReadStandard(pattern);
  if (standard && standard->letter == 'D') {
    // The sign does not count as a digit: -5 with "D3" is "-005".
    return Write(ToDecimal(value), {.fewestWhole = std::max(1, standard->precision.value_or(1))});
  }
  if (standard && standard->letter == 'X') {
    // An int arrives here widened to 64 bits. Negative values in its range are written with 32
    // bits, so -1 is "FFFFFFFF"; lower ones take all 64.
    const bool isNegativeInt = value < 0 && value >= std::numeric_limits<int>::min();
    const std::uint64_t bits =
        isNegativeInt ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = fmt::format("{:0{}x}", bits, standard->precision.value_or(1));
    return pattern.front() == 'X' ? ToUpper(digits) : digits;
  }
  return FormatDecimal(ToDecimal(value), pattern, kIntegerDigits);
}

std::string FormatNumber(float value, std::string_view pattern) {
  return FormatReal(value, pattern, kFloatDigits);
}

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatReal(value, pattern, kDoubleDigits);
}

}  // namespace ostrel
