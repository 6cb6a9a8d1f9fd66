// A text turned into glyphs, with the places where a line may end. This is the costly half of
// laying text out, and it does not depend on the box that the text goes into.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace ostrel {

enum class GlyphKind : std::uint8_t { Ink, Space, LineBreak };

struct ShapedGlyph {
  const Font* font = nullptr;
  // Its `character` counts from the start of the whole text.
  FontGlyph shape;
  float size = 0;
  std::optional<std::uint32_t> color;
  GlyphKind kind = GlyphKind::Ink;
  // By the strict rules, which break Japanese between any two characters but keep small kana, "ー"
  // and closing marks off the start of a line.
  bool canStartLine = false;
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  int characterCount = 0;
  // Of the text as a whole; tags may differ.
  float size = 0;
  FontWeight weight = FontWeight::Regular;
  // The characters of a text with Japanese in it, whose lines break between phrases where they
  // can; empty for any other text.
  std::u32string phrasedCharacters;
};

ShapedText ShapeText(const StyledText& text, float size, FontWeight weight);
// The same into `into`, whose old glyphs go, so that their storage serves again.
void ShapeText(const StyledText& text, float size, FontWeight weight, ShapedText& into);

// Where a line of Japanese breaks best, besides between any two characters by the strict rules.
enum class PhraseBreak : std::uint8_t {
  None,
  // Inside a word or between a word and what belongs to it: a verb and its ending, "来|ていません",
  // two verbs of one, "受け|取ろう", a noun and "する", "クリア|しよう", a word and a suffix of one
  // kanji, "経験|値", or a particle that no line starts with, "×25|を". Taken only where the line
  // has no other break.
  InsideWord,
  // Between two words of one phrase, "1回|クリア", or the parts of a name, "ヨイヤミ・|シアター":
  // taken where no break between phrases is on the line.
  BetweenWords,
  // Between two phrases: "予定の|管理は|お任せください".
  BetweenPhrases,
};

// For each character of a text with `phrasedCharacters`, how a line that starts with it breaks.
// Found when a line of it first has to break, since that takes from the heap, and kept for the
// last few texts, so that laying one out again takes nothing.
const std::vector<PhraseBreak>& PhraseBreaks(const ShapedText& text);

// The line breaks written into a text that fall where the line breaking would never break it:
// before a character that may not start a line, or inside a word of Japanese. Each is shown with
// a few characters around it, "ステージにな|る". A text is broken into lines as it is laid out;
// one cut into lines beforehand shows here.
std::vector<std::string> MisplacedLineBreaks(std::string_view plainText);

// How many texts have been shaped so far. A screen at rest adds none.
std::int64_t ShapedTextCount();

}  // namespace ostrel
