// Texts are UTF-8 everywhere, but their lengths and cuts count UTF-16 units, as the server's do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Reads the character at byte `offset`, which must lie inside `text`, and moves past it. A damaged
// sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
// Half of a surrogate pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

constexpr bool IsSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}

constexpr int Utf16Length(char32_t codePoint) {
  return codePoint > 0xFFFF ? 2 : 1;
}
int Utf16Length(std::string_view text);

// The first `count` units. A pair that the cut would split is left out whole.
std::string Utf16Left(std::string_view text, int count);
// At most `count` units from unit `start`. A pair belongs to the piece that holds its second half.
std::string Utf16Substring(std::string_view text, int start, int count);

}  // namespace ostrel
