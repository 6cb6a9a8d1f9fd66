// How plain values are written in templates. To make a type of your own a field, declare another
// ParseValue beside it. Each throws std::invalid_argument for a text that it cannot read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace ostrel {

// The words of a text, split at white space and commas.
std::vector<std::string_view> SplitWords(std::string_view text);

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
// "x y z", one number for all, or "x y", which leaves z as it is.
void ParseValue(std::string_view text, Vec3& value);
// "#RRGGBB" or "#RRGGBBAA"; "#RRGGBB/0.5" scales the alpha, which suits a theme's colour.
void ParseValue(std::string_view text, Color& value);
// "all", "vertical horizontal" or "top right bottom left".
void ParseValue(std::string_view text, Insets& value);

namespace detail {

// The compiler spells out the enumerators in this function's signature, so an enumeration needs no
// table of names. Values from -1 to 126, and 999, have names; any can be written as a number.
template <auto... kValues>
const char* EnumSignature() {
  return __PRETTY_FUNCTION__;
}

constexpr int kNamedEnumValues = 129;
constexpr int NamedEnumValue(int index) {
  return index == kNamedEnumValues - 1 ? 999 : index - 1;
}

template <class Enum, int... kIndices>
const char* EnumSignatureOf(std::integer_sequence<int, kIndices...>) {
  return EnumSignature<static_cast<Enum>(NamedEnumValue(kIndices))...>();
}

int ParseEnum(std::string_view text, std::string_view signature);

}  // namespace detail

// An enumerator's name, whatever its case, dashes and underscores ("out-back" is OutBack).
template <class Enum>
  requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
  constexpr auto kIndices = std::make_integer_sequence<int, detail::kNamedEnumValues>();
  value = static_cast<Enum>(detail::ParseEnum(text, detail::EnumSignatureOf<Enum>(kIndices)));
}

template <class T>
T ParseValue(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

}  // namespace ostrel
