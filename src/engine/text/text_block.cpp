#include "engine/text/text_block.h"

namespace ostrel {

bool TextBlock::Set(std::string_view text, const TextStyle& style) {
  if (text == _text && style == _style) return false;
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
