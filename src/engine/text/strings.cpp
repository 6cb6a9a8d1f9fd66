/*
 * Helpers for UTF-8 strings: trimming, splitting, padding, parsing numbers and percent escapes.
 * The public functions are mostly thin fronts for a few shared ones: SplitAt cuts, ParseNumber
 * reads numbers and ReadEscape recognises escapes. White space is judged by Unicode code point,
 * but letter case only for ASCII.
 */
#include "engine/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <unicode/uchar.h>

#include "engine/text/utf.h"

namespace ostrel {
namespace {

constexpr std::string_view kUnreservedMarks = "-._~";
// Marks with a meaning of their own in an address: EscapeUri leaves them, PercentEncode escapes
// them.
constexpr std::string_view kReservedMarks = ":/?#[]@!$&'()*+,;=";
constexpr std::size_t kEscapeLength = 3;

// Bytes of characters beyond ASCII are outside the range and pass unchanged, so changing case byte
// by byte cannot break UTF-8.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsUnreserved(char c) {
  // Only an ASCII letter differs between its two cases.
  return Lower(c) != Upper(c) || (c >= '0' && c <= '9') ||
         kUnreservedMarks.find(c) != std::string_view::npos;
}

// The byte that `text` opens with when it opens with an escape such as "%2F".
std::optional<char> ReadEscape(std::string_view text) {
  if (text.size() < kEscapeLength || text[0] != '%') return std::nullopt;
  const char* end = text.data() + kEscapeLength;
  std::uint8_t byte = 0;
  // Both digits must be read: "%2G" stops after the "2" and is no escape.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

std::string Escape(char byte) {
  // Where char is signed, a byte such as 0xE3 would be negative without the cast.
  return fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
}

// `find` gives the offset of the next separator in the rest, or npos, which makes the rest the
// last piece. With Keep, "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, std::size_t separatorSize,
                                 EmptyPieces empty, Find find) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = find(text);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + separatorSize);
  }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no "+", so one is dropped here. "+-5" keeps its sign and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  T value{};
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12px", an empty text and a value out of range give
  // nothing. from_chars also reads "inf" and "nan", which isfinite turns away.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Padding(std::string_view text, int width, char padding) {
  // `width` counts UTF-16 units, not bytes. A text already wider gets no padding; without the max,
  // a negative count would become a huge size.
  return std::string(std::max(0, width - Utf16Length(text)), padding);
}

}  // namespace

bool IsWhiteSpace(char32_t codePoint) {
  return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsBlank(std::string_view text) {
  return TrimStart(text).empty();
}

std::string_view Trim(std::string_view text) {
  return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty()) {
    std::size_t length = 0;
    if (!IsWhiteSpace(NextCodePoint(text, length))) break;
    text.remove_prefix(length);
  }
  return text;
}

// Reads forwards, a code point at a time, and remembers where the last one that is not white space
// ended: 3 for "a b ". A blank text leaves 0 and comes back empty.
std::string_view TrimEnd(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    if (!IsWhiteSpace(NextCodePoint(text, offset))) end = offset;
  }
  return text.substr(0, end);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// An empty `from` changes nothing, since Split then finds no separator.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string PadLeft(std::string_view text, int width, char padding) {
  return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
  return std::string(text) + Padding(text, width, padding);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty) {
  return SplitAt(text, separator.size(), empty, [separator](std::string_view rest) {
    // An empty separator would be found at 0 each time and remove nothing, so the loop in SplitAt
    // would never end.
    return separator.empty() ? std::string_view::npos : rest.find(separator);
  });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty) {
  // Each separator is a single byte, so `separators` must be ASCII.
  return SplitAt(text, 1, empty,
                 [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Join(std::span<const int> numbers, std::string_view separator) {
  return fmt::to_string(fmt::join(numbers, separator));
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<std::uint32_t> ParseUInt(std::string_view text) {
  return ParseNumber<std::uint32_t>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

// Works on bytes, so "あ" becomes "%E3%81%82", and "/" becomes "%2F".
std::string PercentEncode(std::string_view text) {
  std::string result;
  for (const char c : text) result += IsUnreserved(c) ? std::string(1, c) : Escape(c);
  return result;
}

std::string EscapeUri(std::string_view address) {
  std::string result;
  for (; !address.empty(); address.remove_prefix(1)) {
    const char c = address.front();
    // A "%" that opens an escape stays, so that nothing is escaped twice: "a b%20c" becomes
    // "a%20b%20c", but "100%" becomes "100%25".
    const bool isAllowed =
        IsUnreserved(c) || kReservedMarks.find(c) != std::string_view::npos || ReadEscape(address);
    result += isAllowed ? std::string(1, c) : Escape(c);
  }
  return result;
}

std::string PercentDecode(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::optional<char> escaped = ReadEscape(text);
    // A "%" that opens no escape is copied as it is. A decoded byte is not read again: "%2541"
    // gives "%41", not "A".
    result += escaped.value_or(text.front());
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return result;
}

}  // namespace ostrel
