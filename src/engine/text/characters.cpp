#include "engine/text/characters.h"

#include <unicode/uchar.h>

#include "engine/text/utf.h"

namespace ostrel {
namespace {

// The braille pattern without dots is drawn as an empty cell, and is no space as Unicode has it.
constexpr char32_t kBrailleBlank = U'\u2800';

bool IsInvisible(char32_t character) {
  const auto point = static_cast<UChar32>(character);
  return u_hasBinaryProperty(point, UCHAR_WHITE_SPACE) ||
         u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         character == kBrailleBlank || IsControlCharacter(character);
}

}  // namespace

bool IsControlCharacter(char32_t character) {
  switch (u_charType(static_cast<UChar32>(character))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE:
      return true;
    default:
      return false;
  }
}

bool HoldsControlCharacter(std::string_view text, bool mayBreakLines) {
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCodePoint(text, offset);
    if (IsControlCharacter(character) && !(mayBreakLines && character == U'\n')) return true;
  }
  return false;
}

bool ShowsNothing(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (!IsInvisible(NextCodePoint(text, offset))) return false;
  }
  return true;
}

}  // namespace ostrel
