#include "engine/text/text_block.h"

#include <algorithm>

namespace ostrel {
namespace {

// Of a number that counts: the digits of the largest int, with the commas of its thousands.
constexpr std::size_t kLongestNumber = 13;

bool IsNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// A score that counts up changes in every frame. Digits of one width need no new shaping or layout.
bool TextBlock::SwapDigits(std::string_view text) {
  if (!_isLaidOut || _layout.isCutOff || !IsNumber(text) || !IsNumber(_text)) return false;
  if (text.size() != _shaped.glyphs.size() || text.size() != _layout.glyphs.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    ShapedGlyph& glyph = _shaped.glyphs[i];
    const FontGlyph* const shape = glyph.font->Digit(text[i] - '0');
    if (!shape || shape->advance != glyph.shape.advance) return false;
    FontGlyph digit = *shape;
    digit.character = glyph.shape.character;
    glyph.shape = _layout.glyphs[i].source.shape = digit;
  }
  _text = text;
  return true;
}

bool TextBlock::Set(std::string_view text, const TextStyle& style) {
  if (text == _text && style == _style) return false;
  if (style == _style && SwapDigits(text)) return true;
  _text = text;
  _style = style;
  _isShaped = _isLaidOut = false;
  return true;
}

const TextLayout& TextBlock::LayOut(const TextBox& box) {
  if (!_isLaidOut || box != _box) {
    _box = box;
    LayOutText(Shaped(), box, _layout);
    _isLaidOut = true;
  }
  return _layout;
}

// A number that counts up gains digits now and then; with room for all of them kept from the
// first, it takes nothing from the heap when it does.
void TextBlock::KeepRoomForNumber() {
  _styled.characters.reserve(kLongestNumber);
  _styled.styles.reserve(kLongestNumber);
  _shaped.glyphs.reserve(kLongestNumber);
  _layout.glyphs.reserve(kLongestNumber);
}

const ShapedText& TextBlock::Shaped() {
  if (!_isShaped) {
    if (IsNumber(_text)) KeepRoomForNumber();
    if (_style.isLiteral) {
      LiteralText(_text, _style.size, _styled);
    } else {
      ParseMarkup(_text, _style.size, _styled);
    }
    ShapeText(_styled, _style.size, _style.weight, _shaped);
    _isShaped = true;
  }
  return _shaped;
}

}  // namespace ostrel
