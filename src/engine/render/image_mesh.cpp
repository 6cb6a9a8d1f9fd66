/*
 * Turns an image quad into quads, polygons or shapes on a draw list. `Fitted` adjusts the quad
 * beforehand, and one of the Add functions then emits it. They work in fractions of the rectangle
 * and map fractions of the picture through `quad.uv`, so a picture that is only a section of a
 * larger texture works the same way. The picture's size is a divisor in fitting, slicing and
 * tiling and must not be zero there.
 */
#include "engine/render/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"

namespace ostrel {
namespace {

// `part` is in fractions of the quad.
void AddPart(DrawList& list, const ImageQuad& quad, const Rect& part) {
  // The same fractions cut the rectangle and the picture, so a partial fill crops the picture
  // instead of squeezing it.
  list.AddQuad({quad.rect.At(part.min), quad.rect.At(part.max)}, quad.color, quad.texture,
               {quad.uv.At(part.min), quad.uv.At(part.max)});
}

// Adds a fan around the centre, from the top through `degrees`. A `side` of 1 turns clockwise, -1
// mirrors it.
void AddSweep(DrawList& list, const ImageQuad& quad, float degrees, float side) {
  const auto pointAt = [&](Vec2 fraction) {
    return MeshPoint{Vec3::From(quad.rect.At(fraction)), quad.uv.At(fraction), quad.color};
  };
  const auto rimAt = [&](float angle) {
    const Vec2 way{side * std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree)};
    // Dividing by twice the larger component moves the point from the circle to the quad's border:
    // 45 degrees gives (0.5, 0.5) from the centre, the corner, and 90 degrees gives (0.5, 0).
    return pointAt(Vec2{0.5f, 0.5f} + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
  };

  // Room for the centre, the start, four corners and the end. A sweep of 100 degrees uses four:
  // centre, top, the corner at 45 and the end.
  std::array<MeshPoint, 7> fan{pointAt({0.5f, 0.5f}), rimAt(0)};
  std::size_t count = 2;
  for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    if (corner < degrees) fan[count++] = rimAt(corner);
  }
  fan[count++] = rimAt(degrees);
  list.AddPolygon(std::span(fan).first(count), quad.texture);
}

// Where the borders cut a side of `length`, as fractions of it.
std::array<float, 4> Cuts(float low, float high, float length) {
  // Borders of 10 and 20 on a side of 100 cut at 0.1 and 0.8. If they do not fit, they shrink in
  // proportion: 10 and 30 on a side of 20 both cut at 0.25, and the middle vanishes.
  const float whole = std::max(length, low + high);
  return {0, low / whole, 1 - high / whole, 1};
}

// The largest rectangle of the shape of `size` inside `rect`.
Rect FitInside(const Rect& rect, Vec2 size, Vec2 pivot) {
  const Vec2 fitted = size * std::min(rect.Width() / size.x, rect.Height() / size.y);
  // A pivot of 0 puts the spare room after the picture, 1 before it, and 0.5 splits it.
  const Vec2 min = rect.min + (rect.Size() - fitted) * pivot;
  return {min, min + fitted};
}

}  // namespace

ImageQuad Fitted(ImageQuad quad, ImageFit fit, Vec2 pivot) {
  if (fit == ImageFit::Contain) quad.rect = FitInside(quad.rect, quad.size, pivot);
  if (fit == ImageFit::Cover) {
    // Here the roles swap: the rectangle's shape is fitted into the picture. A 100 by 100 picture
    // on a 200 by 100 rectangle with a centred pivot shows 100 by 50 of itself, from 0.25 to 0.75
    // of its height.
    const Rect shown = FitInside({{}, quad.size}, quad.rect.Size(), pivot);
    const Vec2 perUnit{1 / quad.size.x, 1 / quad.size.y};
    quad.uv = {quad.uv.At(shown.min * perUnit), quad.uv.At(shown.max * perUnit)};
  }
  return quad;
}

void AddRounded(DrawList& list, const ImageQuad& quad, CornerRadii radii) {
  list.AddShape({.rect = quad.rect,
                 .radii = radii,
                 .paint = Gradient::Flat(quad.color),
                 .texture = quad.texture,
                 .uv = quad.uv});
}

void AddSliced(DrawList& list, const ImageQuad& quad, const Insets& border) {
  const auto xs = Cuts(border.left, border.right, quad.rect.Width());
  const auto ys = Cuts(border.bottom, border.top, quad.rect.Height());
  // The same borders are measured against the picture's own size, so corners keep their scale
  // while the middle stretches.
  const auto us = Cuts(border.left, border.right, quad.size.x);
  const auto vs = Cuts(border.bottom, border.top, quad.size.y);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{quad.rect.At({xs[x], ys[y]}), quad.rect.At({xs[x + 1], ys[y + 1]})};
      // A border of zero, or a middle that vanished, leaves nothing to draw.
      if (cell.IsEmpty()) continue;
      list.AddQuad(cell, quad.color, quad.texture,
                   {quad.uv.At({us[x], vs[y]}), quad.uv.At({us[x + 1], vs[y + 1]})});
    }
  }
}

void AddTiled(DrawList& list, const ImageQuad& quad) {
  // A tiny picture over a large area gets larger tiles rather than countless ones.
  constexpr float kMostTilesAcross = 128;
  const Vec2 area = quad.rect.Size();
  // One factor for both sides keeps the tile's shape. A 2 by 2 picture over 1024 by 100 grows by
  // 1024 / 2 / 128 = 4, giving 128 columns of 8.
  const Vec2 tile = quad.size * std::max({1.0f, area.x / quad.size.x / kMostTilesAcross,
                                          area.y / quad.size.y / kMostTilesAcross});
  for (int row = 0; row * tile.y < area.y; ++row) {
    for (int column = 0; column * tile.x < area.x; ++column) {
      const Vec2 min = quad.rect.min + Vec2{column * tile.x, row * tile.y};
      // Tiles at the far sides are cut, and their picture with them: tiles of 40 over a width of
      // 100 end with one 20 wide that shows half the picture.
      const Rect cell = Rect{min, min + tile}.Intersection(quad.rect);
      list.AddQuad(cell, quad.color, quad.texture,
                   {quad.uv.min, quad.uv.At({cell.Width() / tile.x, cell.Height() / tile.y})});
    }
  }
}

void AddFilled(DrawList& list, const ImageQuad& quad, FillFrom from, float amount) {
  // Written this way round, the test also turns away NaN.
  if (!(amount > 0)) return;
  amount = std::min(amount, 1.0f);
  switch (from) {
    case FillFrom::Left:
      return AddPart(list, quad, {{0, 0}, {amount, 1}});
    case FillFrom::Right:
      return AddPart(list, quad, {{1 - amount, 0}, {1, 1}});
    case FillFrom::Bottom:
      return AddPart(list, quad, {{0, 0}, {1, amount}});
    case FillFrom::Top:
      return AddPart(list, quad, {{0, 1 - amount}, {1, 1}});
    case FillFrom::Clockwise:
      return AddSweep(list, quad, amount * 360, 1);
    case FillFrom::Counterclockwise:
      return AddSweep(list, quad, amount * 360, -1);
  }
}

}  // namespace ostrel
