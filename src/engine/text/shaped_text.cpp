#include "engine/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace ostrel {
namespace {

std::int64_t shapedTextCount = 0;

icu::BreakIterator& LineBreaker() {
  // The strict rules keep small kana and "ー" from starting a line, as well as closing marks.
  static const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    if (U_FAILURE(status)) throw std::runtime_error("the line breaking rules are missing");
    return made;
  }();
  return *breaker;
}

// For each character, whether a line may start with it, into `starts`.
void FindLineStarts(std::u32string_view characters, std::vector<bool>& starts) {
  // Kept, with its room, for the next text.
  static thread_local icu::UnicodeString units;
  units.remove();
  for (char32_t character : characters) {
    if (IsSurrogate(character) || character > U'\U0010FFFF') character = kReplacementCharacter;
    units.append(static_cast<UChar32>(character));
  }
  icu::BreakIterator& breaker = LineBreaker();
  breaker.setText(units);
  starts.assign(characters.size(), false);
  int boundary = breaker.first();
  int unit = 0;
  for (std::size_t i = 0; i < characters.size(); unit += Utf16Length(characters[i++])) {
    starts[i] = unit == boundary;
    if (starts[i]) boundary = breaker.next();
  }
}

GlyphKind KindOf(char32_t character) {
  if (character == U'\n') return GlyphKind::LineBreak;
  return IsWhiteSpace(character) ? GlyphKind::Space : GlyphKind::Ink;
}

// Marks and variation selectors must be shaped with the character before them.
bool JoinsPrevious(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_GRAPHEME_EXTEND);
}

const Font& FontAt(const StyledText& text, std::size_t index, FontWeight weight) {
  if (text.styles[index].isBold) {
    weight = weight < FontWeight::Bold ? FontWeight::Bold : FontWeight::Black;
  }
  return Font::For(text.characters[index], weight);
}

// Where the run of one font and one style that starts at `begin` ends.
std::size_t RunEnd(const StyledText& text, std::size_t begin, FontWeight weight) {
  const Font& font = FontAt(text, begin, weight);
  std::size_t end = begin + 1;
  while (end < text.characters.size() && text.styles[end] == text.styles[begin] &&
         (JoinsPrevious(text.characters[end]) || &FontAt(text, end, weight) == &font)) {
    ++end;
  }
  return end;
}

}  // namespace

std::int64_t ShapedTextCount() {
  return shapedTextCount;
}

void ShapeText(const StyledText& text, float size, FontWeight weight, ShapedText& into) {
  ++shapedTextCount;
  into.glyphs.clear();
  into.characterCount = static_cast<int>(text.characters.size());
  into.size = size;
  into.weight = weight;
  if (text.characters.empty()) return;
  // Kept from one text to the next, so that a text shaped again takes nothing from the heap.
  static thread_local std::vector<bool> lineStarts;
  static thread_local std::u32string run;
  static thread_local std::vector<FontGlyph> runGlyphs;
  FindLineStarts(text.characters, lineStarts);
  for (std::size_t begin = 0, end = 0; begin < text.characters.size(); begin = end) {
    end = RunEnd(text, begin, weight);
    const Font& font = FontAt(text, begin, weight);
    const CharacterStyle& style = text.styles[begin];
    run.assign(text.characters, begin, end - begin);
    std::ranges::replace_if(run, [](char32_t character) { return character < U' '; }, U' ');
    font.Shape(run, runGlyphs);
    for (FontGlyph glyph : runGlyphs) {
      glyph.character += static_cast<int>(begin);
      const GlyphKind kind = KindOf(text.characters[glyph.character]);
      if (kind == GlyphKind::LineBreak) glyph.advance = 0;
      into.glyphs.push_back(
          {&font, glyph, style.size, style.color, kind, lineStarts[glyph.character]});
      // Of several glyphs for one character, only the first may start a line.
      lineStarts[glyph.character] = false;
    }
  }
}

ShapedText ShapeText(const StyledText& text, float size, FontWeight weight) {
  ShapedText shaped;
  ShapeText(text, size, weight, shaped);
  return shaped;
}

}  // namespace ostrel
