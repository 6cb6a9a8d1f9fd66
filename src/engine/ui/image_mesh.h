// The ways of spreading a sprite over a rectangle.
#pragma once

#include "engine/core/math.h"

namespace ostrel {

class DrawList;
class Texture;

// Which part of a filled image shows. The radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Counterclockwise };

struct ImageQuad {
  Rect rect;
  Color color;
  const Texture* texture = nullptr;
  Rect uv;
  // The picture's own size.
  Vec2 size;
};

// The largest rectangle of the shape of `size` inside `rect`, placed by `pivot`.
Rect FitInside(const Rect& rect, Vec2 size, Vec2 pivot);
// The middle part of `uv` that covers `rect` without stretching a picture of `size`.
Rect CropToCover(const Rect& uv, Vec2 size, const Rect& rect);

// The borders keep their size, unless the rectangle is too small for them.
void AddSliced(DrawList& list, const ImageQuad& quad, const Insets& border);
// Repeats the picture from the lower left corner.
void AddTiled(DrawList& list, const ImageQuad& quad);
void AddFilled(DrawList& list, const ImageQuad& quad, FillFrom from, float amount);

}  // namespace ostrel
