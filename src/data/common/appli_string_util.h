// Lenient conversions of the texts in tables and scripts, and the checks of what players type.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel {

// A value in a table or a script that does not parse. std::throw_with_nested adds a cause.
class ParseFailedException : public std::runtime_error {
 public:
  explicit ParseFailedException(const std::string& message = "A value does not parse")
      : std::runtime_error(message) {}
};

namespace StringUtil {

// 0 for a text that is no such number.
int StringToInt(std::string_view text);
std::uint32_t StringToUInt(std::string_view text);
std::int64_t StringToLong(std::string_view text);
float StringToFloat(std::string_view text);

// Lists in the form "[a,b]"; nothing for any other text.
bool IsStringEncloseArrayFormat(std::string_view text);
std::optional<std::vector<std::string>> StringToStringArray(std::string_view text);
// Also nothing when the list is empty or holds something that is no integer.
std::optional<std::vector<int>> StringToIntArray(std::string_view text);

template <class Enum>
std::optional<Enum> StringToEnum(std::string_view text,
                                 std::span<const std::pair<std::string_view, Enum>> names) {
  for (const auto& [name, value] : names) {
    if (name == text) return value;
  }
  return std::nullopt;
}

std::string ConvertEnvironmentNewLineCode(std::string_view text);
// Empty lines are dropped.
std::vector<std::string> SplitTextNewLine(std::string_view text);
std::string RemoveNewLineCode(std::string_view text);

// Replaces `oldStr` only from each `start` marker to the `end` after it. Nothing when an `end` is
// missing.
std::optional<std::string> ReplaceStrInTargetRange(std::string_view text, std::string_view start,
                                                   std::string_view end, std::string_view oldStr,
                                                   std::string_view newStr);

std::string SnakeToUpperCamel(std::string_view text);
// Pieces of `count` UTF-16 units; the last may be shorter.
std::vector<std::string> SplitCount(std::string_view text, int count);

// Whether every character of `text` occurs in `allowdStr`.
bool IsHiragana(std::string_view text, std::string_view allowdStr);
// The filter of input fields: 0 for a character that takes two UTF-16 units, such as an emoji.
char32_t ValidateInput(std::string_view text, int charIndex, char32_t addedChar);
// The filter of the fields of names: as ValidateInput, and 0 for a control, format or direction
// character too.
char32_t ValidateNameInput(std::string_view text, int charIndex, char32_t addedChar);
// The filter of the fields of texts that others read, such as an introduction: as
// ValidateNameInput, but the line break may be typed.
char32_t ValidateTextInput(std::string_view text, int charIndex, char32_t addedChar);
// Whether `name` may stand as a name that others read: it shows something, and holds no control,
// format or direction character. A name that shows nothing counts as an empty one.
bool IsFitName(std::string_view name);
// Whether `text` may stand where others read it: it holds no control, format or direction character
// but the line break. Blanks are content.
bool IsFitText(std::string_view text);
bool IsValidEmail(std::string_view email);
// Whether the table of refused words catches `word`. A broken expression there throws RegexError.
bool IsNgWord(std::string_view word);

}  // namespace StringUtil
}  // namespace ostrel
