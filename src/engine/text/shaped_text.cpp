#include "engine/text/shaped_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace ostrel {
namespace {

std::int64_t shapedTextCount = 0;

std::unique_ptr<icu::BreakIterator> MakeLineBreaker(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> made(
      icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
  if (U_FAILURE(status)) throw std::runtime_error("the line breaking rules are missing");
  return made;
}

// The strict rules keep small kana and "ー" from starting a line, as well as closing marks.
icu::BreakIterator& LineBreaker() {
  static const std::unique_ptr<icu::BreakIterator> breaker = MakeLineBreaker("ja@lb=strict");
  return *breaker;
}

// The same rules, with no break inside a phrase of Japanese: a word and the particles after it.
icu::BreakIterator& PhraseBreaker() {
  static thread_local const std::unique_ptr<icu::BreakIterator> breaker =
      MakeLineBreaker("ja@lb=strict;lw=phrase");
  return *breaker;
}

// For each character, whether `breaker` lets a line start with it, into `starts`.
void FindLineStarts(icu::BreakIterator& breaker, std::u32string_view characters,
                    std::vector<bool>& starts) {
  // Kept, with its room, for the next text.
  static thread_local icu::UnicodeString units;
  units.remove();
  for (char32_t character : characters) {
    if (IsSurrogate(character) || character > U'\U0010FFFF') character = kReplacementCharacter;
    units.append(static_cast<UChar32>(character));
  }
  breaker.setText(units);
  starts.assign(characters.size(), false);
  int boundary = breaker.first();
  int unit = 0;
  for (std::size_t i = 0; i < characters.size(); unit += Utf16Length(characters[i++])) {
    starts[i] = unit == boundary;
    if (starts[i]) boundary = breaker.next();
  }
}

bool IsJapanese(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
}

bool IsKanji(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HAN;
}

// The dictionary parts a kanji of its own from the word that it leads, "大|歓迎" or "再|挑戦": they
// stay together.
void KeepLoneKanjiWithNext(std::u32string_view characters, std::vector<bool>& starts) {
  for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
    if (starts[i] && starts[i + 1] && IsKanji(characters[i]) && IsKanji(characters[i + 1])) {
      starts[i + 1] = false;
    }
  }
}

struct PhraseMemo {
  std::u32string characters;
  std::vector<bool> starts;
};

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

const std::vector<bool>& PhraseStarts(const ShapedText& text) {
  static thread_local std::array<PhraseMemo, 16> memos;
  static thread_local std::size_t latest = 0;
  for (std::size_t age = 0; age < memos.size(); ++age) {
    const PhraseMemo& memo = memos[(latest + memos.size() - age) % memos.size()];
    if (memo.characters == text.phrasedCharacters) return memo.starts;
  }
  latest = (latest + 1) % memos.size();
  PhraseMemo& memo = memos[latest];
  memo.characters = text.phrasedCharacters;
  FindLineStarts(PhraseBreaker(), memo.characters, memo.starts);
  KeepLoneKanjiWithNext(memo.characters, memo.starts);
  return memo.starts;
}

std::int64_t ShapedTextCount() {
  return shapedTextCount;
}

void ShapeText(const StyledText& text, float size, FontWeight weight, ShapedText& into) {
  ++shapedTextCount;
  into.glyphs.clear();
  into.characterCount = static_cast<int>(text.characters.size());
  into.size = size;
  into.weight = weight;
  into.phrasedCharacters.clear();
  if (text.characters.empty()) return;
  if (std::ranges::any_of(text.characters, IsJapanese)) into.phrasedCharacters = text.characters;
  // Kept from one text to the next, so that a text shaped again takes nothing from the heap.
  static thread_local std::vector<bool> lineStarts;
  static thread_local std::u32string run;
  static thread_local std::vector<FontGlyph> runGlyphs;
  FindLineStarts(LineBreaker(), text.characters, lineStarts);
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
