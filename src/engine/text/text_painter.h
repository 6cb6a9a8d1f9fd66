// Draws laid-out text: sharp at rest, and without new glyphs for each frame of a scale animation.
#pragma once

#include "engine/core/math.h"

namespace ostrel {

class DrawList;
struct TextLayout;

struct TextPaint {
  // Of the box that the text was laid out in.
  Vec2 topLeft;
  // Its alpha also fades the outline and the colours of tags.
  Color color;
  float outline = 0;
  Color outlineColor;
  int visibleCharacters = 0;
  // The pixels to a unit when nothing is scaled but the canvas.
  float usualScale = 1;
};

// One for each text, since it remembers how large the text was last drawn.
class TextPainter {
 public:
  void Paint(DrawList& list, const TextLayout& layout, const TextPaint& paint);
  // Rasterises the glyphs that drawing at rest at the usual scale takes, so that a text shown
  // later adds nothing to the atlas then.
  static void Prepare(const TextLayout& layout, const TextPaint& paint);

 private:
  float ChooseRasterScale(float scale, float usualScale);

  float _lastScale = 0;
  int _framesAtRest = 0;
};

}  // namespace ostrel
