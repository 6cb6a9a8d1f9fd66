// The ways of spreading a sprite over a rectangle.
#pragma once

#include "engine/core/math.h"
#include "engine/render/corner_radii.h"

namespace ostrel {

class DrawList;
class Texture;

// Contain keeps the picture's shape and leaves bars; Cover keeps it and cuts the picture.
enum class ImageFit { Stretch, Contain, Cover };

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

// `pivot` says which side keeps to the rectangle's.
ImageQuad Fitted(ImageQuad quad, ImageFit fit, Vec2 pivot);

void AddRounded(DrawList& list, const ImageQuad& quad, CornerRadii radii);
// The borders keep their size, unless the rectangle is too small for them.
void AddSliced(DrawList& list, const ImageQuad& quad, const Insets& border);
// Repeats the picture from the lower left corner.
void AddTiled(DrawList& list, const ImageQuad& quad);
void AddFilled(DrawList& list, const ImageQuad& quad, FillFrom from, float amount);

}  // namespace ostrel
