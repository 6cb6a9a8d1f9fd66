/*
 * The number parsers turn bad input into zero, while the list parsers and ReplaceStrInTargetRange
 * answer nothing, so a caller can tell a failure from a result. List parsing is layered: the
 * bracket test guards the split, and integers are parsed from the split pieces. The input filters
 * are layered too: the text filter passes a line break and hands the rest to the name filter,
 * which refuses control characters and hands the rest to the UTF-16 check. Those filters see one
 * typed character, whereas IsFitName and IsFitText judge a whole string.
 */
#include "data/common/appli_string_util.h"

#include <algorithm>
#include <chrono>

#include "data/master/system_tables.h"
#include "engine/text/characters.h"
#include "engine/text/idna.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace ostrel::StringUtil {
namespace {

constexpr std::string_view kNewLineCharacters = "\n\r";

// Bounds the backtracking of one match; IsValidEmail counts a match that runs out of time as
// invalid.
constexpr std::chrono::milliseconds kEmailTimeout{250};
constexpr std::string_view kEmailPattern =
    R"(^[a-z0-9!#$%&'*+/=?^_`{|}~\-]+(\.[a-z0-9!#$%&'*+/=?^_`{|}~\-]+)*)"
    R"(@(\[(\d{1,3}\.){3}\d{1,3}\]|([a-z0-9]([a-z0-9\-]*[a-z0-9])?\.)+[a-z0-9][a-z0-9\-]*[a-z0-9])\z)";

}  // namespace

int StringToInt(std::string_view text) {
  return ParseInt(text).value_or(0);
}

std::uint32_t StringToUInt(std::string_view text) {
  return ParseUInt(text).value_or(0);
}

std::int64_t StringToLong(std::string_view text) {
  return ParseLong(text).value_or(0);
}

float StringToFloat(std::string_view text) {
  return ParseFloat(text).value_or(0.0f);
}

bool IsStringEncloseArrayFormat(std::string_view text) {
  // Three characters is the least that leaves something between the brackets, so "[]" is no list.
  return text.size() >= 3 && text.starts_with('[') && text.ends_with(']');
}

std::optional<std::vector<std::string>> StringToStringArray(std::string_view text) {
  if (!IsStringEncloseArrayFormat(text)) return std::nullopt;
  // The brackets are cut off first. Empty pieces vanish, so "[a,,b]" gives two entries and "[,]"
  // an empty vector.
  return Split(text.substr(1, text.size() - 2), ",", EmptyPieces::Drop);
}

std::optional<std::vector<int>> StringToIntArray(std::string_view text) {
  const auto pieces = StringToStringArray(text);
  if (!pieces || pieces->empty()) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& piece : *pieces) {
    const auto number = ParseInt(piece);
    // One bad piece voids the whole list, so positions never shift silently.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::string ConvertEnvironmentNewLineCode(std::string_view text) {
  return Replace(text, "\r\n", "\n");
}

std::vector<std::string> SplitTextNewLine(std::string_view text) {
  // Either character splits by itself; the empty piece inside "\r\n" is dropped, so "a\r\nb" gives
  // two lines.
  return SplitAny(text, kNewLineCharacters, EmptyPieces::Drop);
}

std::string RemoveNewLineCode(std::string_view text) {
  return Join(SplitTextNewLine(text), "");
}

std::optional<std::string> ReplaceStrInTargetRange(std::string_view text, std::string_view start,
                                                   std::string_view end, std::string_view oldStr,
                                                   std::string_view newStr) {
  // An empty marker is found at the front of any text, so the loop would not run out of matches.
  if (start.empty()) throw std::invalid_argument("A range needs a start marker");
  std::string result;
  for (std::size_t from = text.find(start); from != text.npos; from = text.find(start)) {
    const std::size_t endAt = text.find(end, from + start.size());
    // Discards the replacements made so far as well; there is no partial result.
    if (endAt == text.npos) return std::nullopt;
    const std::size_t to = endAt + end.size();
    result += text.substr(0, from);
    // The range includes both markers. With markers "<" and ">", replacing "a" by "b" turns
    // "a<a>a" into "a<b>a".
    result += Replace(text.substr(from, to - from), oldStr, newStr);
    // Later searches see only the remainder, so replaced text is not scanned again.
    text.remove_prefix(to);
  }
  return result.append(text);
}

std::string SnakeToUpperCamel(std::string_view text) {
  std::string result;
  for (const std::string& word : Split(text, "_", EmptyPieces::Drop)) {
    // Dropping empty words keeps substr(1) in range. The rest of a word keeps its case:
    // "card_skill" becomes "CardSkill".
    result += ToUpper(word.substr(0, 1)) + word.substr(1);
  }
  return result;
}

std::vector<std::string> SplitCount(std::string_view text, int count) {
  if (count < 1) throw std::invalid_argument("A piece needs at least one character");
  std::vector<std::string> pieces;
  const int length = Utf16Length(text);
  // Ten units with a count of 4 start pieces at 0, 4 and 8, the last holding two units.
  for (int start = 0; start < length; start += count) {
    pieces.push_back(Utf16Substring(text, start, count));
  }
  return pieces;
}

bool IsHiragana(std::string_view text, std::string_view allowdStr) {
  // Compares whole code points; single bytes could match parts of different allowed characters. An
  // empty text passes.
  return ToUtf32(text).find_first_not_of(ToUtf32(allowdStr)) == std::u32string::npos;
}

char32_t ValidateInput(std::string_view /*text*/, int /*charIndex*/, char32_t addedChar) {
  return IsSurrogate(addedChar) || Utf16Length(addedChar) > 1 ? U'\0' : addedChar;
}

char32_t ValidateNameInput(std::string_view text, int charIndex, char32_t addedChar) {
  return IsControlCharacter(addedChar) ? U'\0' : ValidateInput(text, charIndex, addedChar);
}

char32_t ValidateTextInput(std::string_view text, int charIndex, char32_t addedChar) {
  // Must come before the name filter, which would refuse the line break as a control character.
  return addedChar == U'\n' ? addedChar : ValidateNameInput(text, charIndex, addedChar);
}

bool IsFitName(std::string_view name) {
  return !HoldsControlCharacter(name) && !ShowsNothing(name);
}

bool IsFitText(std::string_view text) {
  return !HoldsControlCharacter(text, true);
}

bool IsValidEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  if (at == email.npos) return false;
  const std::string_view domain = email.substr(at + 1);
  // The pattern knows only ASCII, so an international domain is converted first. A bracketed
  // numeric address skips the conversion and is left to the pattern.
  const auto asciiDomain = domain.starts_with('[') ? std::string(domain) : DomainToAscii(domain);
  if (!asciiDomain) return false;

  // Static, so the pattern is compiled on the first call that gets this far and then reused.
  static const Regex pattern(kEmailPattern, {.ignoreCase = true, .timeout = kEmailTimeout});
  try {
    return pattern.IsMatch(std::string(email.substr(0, at + 1)) + *asciiDomain);
  } catch (const RegexTimeout&) {
    return false;
  }
}

bool IsNgWord(std::string_view word) {
  return std::ranges::any_of(MasterDataAccessor::ngword.All(), [&](const auto& row) {
    // A row is an expression or a plain substring; rows of another type catch nothing. The search
    // stops at the first hit.
    if (row->type == "Regexp") return Regex(row->word).IsMatch(word);
    return row->type == "Keyword" && Contains(word, row->word);
  });
}

}  // namespace ostrel::StringUtil
