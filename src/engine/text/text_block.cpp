#include "engine/text/text_block.h"

#include <algorithm>
#include <map>

namespace ostrel {
namespace {

bool IsNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

const FontGlyph& DigitOf(const Font& font, char digit) {
  static std::map<const Font*, std::vector<FontGlyph>> digits;
  std::vector<FontGlyph>& glyphs = digits[&font];
  if (glyphs.empty()) glyphs = font.Shape(U"0123456789");
  return glyphs.at(digit - '0');
}

}  // namespace

// A score that counts up changes in every frame. Digits of one width need no new shaping or layout.
bool TextBlock::SwapDigits(std::string_view text) {
  if (!_layout || _layout->isCutOff || !IsNumber(text) || !IsNumber(_text)) return false;
  if (text.size() != _shaped->glyphs.size() || text.size() != _layout->glyphs.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    ShapedGlyph& glyph = _shaped->glyphs[i];
    FontGlyph digit = DigitOf(*glyph.font, text[i]);
    if (digit.advance != glyph.shape.advance) return false;
    digit.character = glyph.shape.character;
    glyph.shape = _layout->glyphs[i].source.shape = digit;
  }
  _text = text;
  return true;
}

bool TextBlock::Set(std::string_view text, const TextStyle& style) {
  if (text == _text && style == _style) return false;
  if (style == _style && SwapDigits(text)) return true;
  _text = text;
  _style = style;
  _shaped.reset();
  _layout.reset();
  return true;
}

const TextLayout& TextBlock::LayOut(const TextBox& box) {
  if (!_layout || box != _box) {
    _box = box;
    _layout = LayOutText(Shaped(), box);
  }
  return *_layout;
}

const ShapedText& TextBlock::Shaped() {
  if (!_shaped) {
    const auto read = _style.isLiteral ? LiteralText : ParseMarkup;
    _shaped = ShapeText(read(_text, _style.size), _style.size, _style.weight);
  }
  return *_shaped;
}

}  // namespace ostrel
