/*
 * Turns template text into typed values. Numbers go through ReadNumber, and vectors and insets
 * through ReadFloats, which splits the text with SplitWords and parses each word as a float.
 * Enumerations are matched against names cut out of a compiler-made signature. Text that does not
 * fit ends in Refuse, which throws with the text and what was expected.
 */
#include "engine/scene/field_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrel {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  // The whole text must be used up, so "12px" and "1 " fail although from_chars reads a number at
  // their start.
  return result.ec == std::errc() && result.ptr == end;
}

std::vector<float> ReadFloats(std::string_view text) {
  std::vector<float> numbers;
  // A word that is no number is refused here, so the message quotes that word and not the whole
  // text.
  for (const std::string_view word : SplitWords(text)) numbers.push_back(ParseValue<float>(word));
  return numbers;
}

std::string Fold(std::string_view name) {
  std::string folded;
  // The letters are unsigned because tolower is undefined for negative values, which bytes beyond
  // ASCII can be as plain char.
  for (const unsigned char letter : name) {
    if (letter != '-' && letter != '_') folded += static_cast<char>(std::tolower(letter));
  }
  return folded;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
  constexpr std::string_view kSeparators = " \t\r\n,";
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
    const auto end = text.find_first_of(kSeparators, start);
    // For the last word `end` is npos: substr cuts at the end of the text, and the next search
    // finds nothing, which ends the loop.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return words;
}

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Refuse(text, "true or false");
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
  if (!ReadNumber(text, value)) Refuse(text, "a whole number");
}

void ParseValue(std::string_view text, std::int64_t& value) {
  if (!ReadNumber(text, value)) Refuse(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
  // from_chars also accepts "inf" and "nan", hence the second test.
  if (!ReadNumber(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

void ParseValue(std::string_view text, double& value) {
  if (!ReadNumber(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
  value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
  const auto n = ReadFloats(text);
  if (n.empty() || n.size() > 2) Refuse(text, "one or two numbers");
  // With a single number, front and back are the same element, so it fills both axes.
  value = {n.front(), n.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto n = ReadFloats(text);
  if (n.empty() || n.size() > 3) Refuse(text, "one to three numbers");
  value = n.size() == 1 ? Vec3::All(n[0]) : Vec3{n[0], n[1], n.size() == 3 ? n[2] : value.z};
}

void ParseValue(std::string_view text, Color& value) {
  const auto slash = text.find('/');
  const std::string_view hex = text.substr(0, slash);
  std::uint32_t bits = 0;
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9) ||
      !ReadNumber(hex.substr(1), bits, 16)) {
    Refuse(text, "a colour");
  }
  // With eight digits the alpha is the lowest byte: "#11223380" gives the colour 0x112233 and the
  // alpha 128 / 255, about 0.5.
  value = hex.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8, (bits & 0xFF) / 255.0f);
  if (slash != text.npos) value.a *= ParseValue<float>(text.substr(slash + 1));
}

void ParseValue(std::string_view text, Insets& value) {
  const auto n = ReadFloats(text);
  if (n.size() != 1 && n.size() != 2 && n.size() != 4) Refuse(text, "one, two or four numbers");
  // The remainder repeats short lists: one number fills all four sides, and "4 8" becomes 4, 8, 4,
  // 8.
  value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

// The signature ends in "<(Fill)-1, ostrel::Fill::Solid, ...>]"; a cast has no name.
int detail::ParseEnum(std::string_view text, std::string_view signature) {
  // A number is taken as it is, even if no enumerator has that value.
  if (int number = 0; ReadNumber(text, number)) return number;
  const auto start = signature.find("= <") + 3;
  std::string_view list = signature.substr(start, signature.rfind('>') - start);
  const std::string wanted = Fold(text);
  std::vector<std::string_view> names;
  for (int index = 0; index < kNamedEnumValues; ++index) {
    const std::string_view entry = list.substr(0, list.find(','));
    // Skips the entry and the ", " after it; the last entry has none, hence the limit.
    list.remove_prefix(std::min(entry.size() + 2, list.size()));
    // "ostrel::Fill::Solid" leaves "Solid", and the cast "(Fill)-1" leaves "-1", which the next
    // line skips. The index still advances with each entry, since NamedEnumValue turns it back
    // into the value: index 1 is 0.
    const std::string_view name = entry.substr(entry.find_last_of(":)") + 1);
    if (name.empty() || name[0] == '-' || std::isdigit(name[0])) continue;
    if (Fold(name) == wanted) return NamedEnumValue(index);
    names.push_back(name);
  }
  Refuse(text, fmt::format("one of {}", fmt::join(names, ", ")));
}

}  // namespace ostrel
