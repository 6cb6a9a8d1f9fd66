// Numbers as text, by the patterns that the game's texts carry. The separators are always "," and
// ".".
//
//   ""          general: 7 significant digits of a float, 15 of a double, no trailing zeros
//   "D2"        an integer of at least two digits        "X6"   hexadecimal; "x6" in lower case
//   "F2"        exactly two decimals                     "N0"   the same, with group separators
//   "#,0.0# B"  a picture: 0 is a digit, # a digit if needed, a comma groups, the rest is literal
//
// Halves round away from zero, judged on the general digits, so 2.675 with "F2" is 2.68.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/format_error.h"

namespace ostrel {

// These throw FormatError for a pattern letter that is unknown or does not suit the number.
std::string FormatNumber(std::int64_t value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(double value, std::string_view pattern = {});

inline std::string FormatNumber(int value, std::string_view pattern = {}) {
  return FormatNumber(std::int64_t{value}, pattern);
}

}  // namespace ostrel
