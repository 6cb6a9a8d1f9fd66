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

// An enumeration whose values all lie outside the named ones, a colour for one, is read as a
// number; say so beside it with `template <> inline constexpr bool kReadAsNumber<X> = true;`.
template <class Enum>
inline constexpr bool kReadAsNumber = false;

namespace detail {

// The compiler spells out the enumerators in this function's signature, so an enumeration needs no
// table of names. Values from -1 to 126, and 999, have names; any can be written as a number.
template <auto... kValues>
constexpr const char* EnumSignature() {
  return __PRETTY_FUNCTION__;
}

constexpr int kNamedEnumValues = 129;
constexpr int NamedEnumValue(int index) {
  return index == kNamedEnumValues - 1 ? 999 : index - 1;
}

template <class Enum, int... kIndices>
constexpr const char* EnumSignatureOf(std::integer_sequence<int, kIndices...>) {
  return EnumSignature<static_cast<Enum>(NamedEnumValue(kIndices))...>();
}

int ParseEnum(std::string_view text, std::string_view signature);

// Whether the signature spells at least one enumerator by its name. A file that sees only a
// declaration of the enumeration (`enum class X;`) gets every value as a cast, and its copy of the
// signature, which the linker may keep for the whole program, would read no name.
constexpr bool SpellsAName(std::string_view signature) {
  std::string_view list = signature.substr(signature.find("= <") + 3);
  while (!list.empty() && list.front() != '>') {
    if (list.front() != '(') return true;
    const auto next = list.find(", ");
    if (next == std::string_view::npos) break;
    list.remove_prefix(next + 2);
  }
  return false;
}

}  // namespace detail

// An enumerator's name, whatever its case, dashes and underscores ("out-back" is OutBack).
template <class Enum>
  requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
  constexpr auto kIndices = std::make_integer_sequence<int, detail::kNamedEnumValues>();
  static_assert(kReadAsNumber<Enum> || detail::SpellsAName(detail::EnumSignatureOf<Enum>(kIndices)),
                "the enumeration is only declared here: include the header that defines it");
  value = static_cast<Enum>(detail::ParseEnum(text, detail::EnumSignatureOf<Enum>(kIndices)));
}

template <class T>
T ParseValue(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

}  // namespace ostrel
