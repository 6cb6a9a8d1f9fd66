// Sets shaped text into a box: lines, alignment, shrinking to fit and cutting off.
// Places are measured from the box's top left corner, y down.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/text/shaped_text.h"

namespace ostrel {

// What becomes of text that does not fit its box.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextBox {
  static constexpr float kUnbounded = std::numeric_limits<float>::max();

  float width = kUnbounded;
  float height = kUnbounded;
  // 0 is left or top, 0.5 the middle, 1 right or bottom.
  float alignX = 0;
  float alignY = 0;
  bool wraps = true;
  TextOverflow overflow = TextOverflow::Overflow;
  // Added between lines, in hundredths of the font size.
  float lineSpacing = 0;
  // Added between characters, in hundredths of the font size.
  float letterSpacing = 0;
  // The text shrinks until it fits, but not below this font size.
  float smallestSize = kUnbounded;

  bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
  ShapedGlyph source;
  // The pen, on the baseline.
  float x = 0;
  float y = 0;
  // After shrinking.
  float size = 0;
};

struct TextLine {
  // The glyphs [begin, end).
  int begin = 0;
  int end = 0;
  float top = 0;
  float height = 0;
  // The pen after the last glyph.
  float endX = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // There is always at least one.
  std::vector<TextLine> lines;
  int characterCount = 0;
  float width = 0;
  float height = 0;
  // The font size after shrinking.
  float size = 0;
  bool isCutOff = false;
};

struct TextExtent {
  float width = 0;
  float height = 0;
  int lineCount = 0;
};

TextLayout LayOutText(const ShapedText& text, const TextBox& box);
// The same into `into`, whose old contents go, so that their storage serves again.
void LayOutText(const ShapedText& text, const TextBox& box, TextLayout& into);
// The room that all of the text takes at its full size, in lines no wider than the box if it wraps.
// An empty text takes none.
TextExtent MeasureText(const ShapedText& text, const TextBox& box);

// The place between two characters.
struct Caret {
  float x = 0;
  int line = 0;
};

// The caret before the character at `index`, or after the last one.
Caret CaretAt(const TextLayout& layout, int index);
// The index of the caret nearest to a point.
int CaretIndexNear(const TextLayout& layout, float x, float y);

}  // namespace ostrel
