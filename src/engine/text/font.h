// The game's typefaces: which one draws a character, how a run is shaped, and what a glyph looks
// like. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

enum class FontWeight { Regular, Medium, Bold, Black };

// Lengths are in ems, y up.
struct FontGlyph {
  std::uint32_t id = 0;
  // The index, in the shaped run, of the first character that this glyph stands for.
  int character = 0;
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

// One byte of coverage a pixel, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // From the pen to the top left corner, y up.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  // The main typeface, or the fallback when only that has `character`. Fonts live for ever. Throws
  // when the font's file is missing.
  static const Font& For(char32_t character, FontWeight weight);

  explicit Font(const std::string& path);
  ~Font();

  bool Has(char32_t character) const;
  std::vector<FontGlyph> Shape(std::u32string_view run) const;
  // The same into `glyphs`, whose old contents go, so that their storage serves again.
  void Shape(std::u32string_view run, std::vector<FontGlyph>& glyphs) const;
  // The glyph of the digit 0 to 9 as it is shaped on its own, or none if it takes more than one.
  const FontGlyph* Digit(int digit) const;
  // The same for the comma that groups an amount's digits in threes.
  const FontGlyph* Separator() const;
  // `outline` grows the shape by that many pixels all round. The bitmap is the font's own, valid
  // until its next glyph: it keeps its storage, so that a glyph first drawn in a frame of a live
  // takes nothing from the heap.
  const GlyphBitmap& Rasterise(std::uint32_t glyph, float pixelSize, float outline) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> _faces;
  // Shaped once, for a number that counts up in a live.
  std::vector<FontGlyph> _digits;
  std::vector<FontGlyph> _separator;
  mutable GlyphBitmap _fill;
  mutable GlyphBitmap _grown;
};

}  // namespace ostrel
