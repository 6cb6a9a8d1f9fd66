/*
 * Converts between UTF-8, UTF-16 and UTF-32 with ICU's macros, and cuts UTF-8 texts at positions
 * counted in UTF-16 units. UTF-8 is decoded in NextCodePoint and encoded in AppendUtf8, so those
 * two settle what damaged input turns into. The loops over UTF-8 end because NextCodePoint moves
 * `offset` forward at each call.
 */
#include "engine/text/utf.h"

#include <algorithm>
#include <cstdint>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace ostrel {
namespace {

// The bytes taken by the whole characters among the first `units` UTF-16 units.
std::size_t ByteOffset(std::string_view text, std::int64_t units) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t next = offset;
    // In "a😀b", 2 units stop at byte 1, since the emoji would need a third, and 3 units reach byte
    // 5. Negative units give 0.
    units -= Utf16Length(NextCodePoint(text, next));
    if (units < 0) break;
    offset = next;
  }
  return offset;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  UChar32 codePoint = 0;
  U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
  return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  // U8_APPEND_UNSAFE checks nothing, so values that UTF-8 cannot hold must be replaced first.
  if (IsSurrogate(codePoint) || codePoint > U'\U0010FFFF') codePoint = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, codePoint);
  text.append(bytes, length);
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t codePoint = NextCodePoint(text, offset);
    if (Utf16Length(codePoint) == 1) {
      result += static_cast<char16_t>(codePoint);
    } else {
      result += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
    }
  }
  return result;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (std::size_t offset = 0; offset < text.size();) result += NextCodePoint(text, offset);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (std::size_t offset = 0; offset < text.size();) {
    char32_t codePoint = 0;
    // An unpaired surrogate comes out of this macro as it is, and AppendUtf8 then replaces it.
    U16_NEXT(text, offset, text.size(), codePoint);
    AppendUtf8(result, codePoint);
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t codePoint : text) AppendUtf8(result, codePoint);
  return result;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    length += Utf16Length(NextCodePoint(text, offset));
  }
  return length;
}

std::string Utf16Left(std::string_view text, int count) {
  return Utf16Substring(text, 0, count);
}

std::string Utf16Substring(std::string_view text, int start, int count) {
  const std::size_t begin = ByteOffset(text, start);
  // The sum is taken in 64 bits, since a large `start` and `count` could overflow an int. A
  // negative count gives an empty piece.
  const std::size_t end = ByteOffset(text, std::int64_t{start} + std::max(count, 0));
  return std::string(text.substr(begin, end - begin));
}

}  // namespace ostrel
