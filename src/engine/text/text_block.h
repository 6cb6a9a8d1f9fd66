// A text that remembers how it was shaped and laid out, so that asking again costs nothing. A new
// text is read, shaped and laid out again into the storage of the old one, so that a text that
// changes in every frame takes nothing from the heap once that storage has grown to fit.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"

namespace ostrel {

struct TextStyle {
  float size = 0;
  FontWeight weight = FontWeight::Regular;
  bool isLiteral = false;

  bool operator==(const TextStyle&) const = default;
};

class TextBlock {
 public:
  // Returns whether anything changed.
  bool Set(std::string_view text, const TextStyle& style);

  int CharacterCount() { return Shaped().characterCount; }
  // Valid until the next call.
  const TextLayout& LayOut(const TextBox& box);
  TextExtent Measure(const TextBox& box) { return MeasureText(Shaped(), box); }

 private:
  // When it fails, the shaping and the layout are spoilt and have to be done again.
  bool SwapDigits(std::string_view text);
  void KeepRoomForNumber();
  const ShapedText& Shaped();

  std::string _text;
  TextStyle _style;
  StyledText _styled;
  ShapedText _shaped;
  bool _isShaped = false;
  TextBox _box;
  TextLayout _layout;
  bool _isLaidOut = false;
};

}  // namespace ostrel
