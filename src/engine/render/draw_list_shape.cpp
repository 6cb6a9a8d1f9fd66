// Cuts a shape into cells in which the shader needs to know only one corner.
#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace ostrel {

class DrawList::ShapeBuilder {
 public:
  ShapeBuilder(DrawList& list, const Shape& shape, float pixelScale)
      : _list(list),
        _shape(shape),
        _radii(shape.radii.FittedTo(shape.rect)),
        _half(shape.rect.Size() / 2),
        _centre(shape.rect.Center()),
        _pixel(1 / pixelScale),
        _edgeWidth(_pixel + 2 * shape.softness),
        _outer{_half.x + _edgeWidth / 2, _half.y + _edgeWidth / 2},
        _reach(std::abs(shape.paint.direction.x) * _half.x +
               std::abs(shape.paint.direction.y) * _half.y),
        _isFlat(shape.paint.from == shape.paint.to || _reach == 0),
        _flatColor(list.Pack(shape.paint.from)) {}

  void Build() {
    if (_radii == CornerRadii{} && _shape.softness == 0 && _shape.stroke == 0 && IsUpright()) {
      AddInside({EvenedOut(_half.x), EvenedOut(_half.y)});
      return;
    }

    // The inside of a large shape needs no edge, and a line has nothing there at all.
    const float radius =
        std::max({_radii.topLeft, _radii.topRight, _radii.bottomRight, _radii.bottomLeft});
    const float inset = radius * kArcInset + _shape.stroke + _edgeWidth / 2;
    const Vec2 inner{_half.x - inset, _half.y - inset};
    const bool isLarge = std::min(inner.x, inner.y) > kSmallestInside * _pixel;
    if (isLarge && _shape.stroke == 0 && !_shape.isInsideHidden) AddInside(inner);

    _slot = _list.Prepare(_shape.texture, true);
    AddQuarter({-1, 1}, _radii.topLeft, isLarge ? inner : Vec2{});
    AddQuarter({1, 1}, _radii.topRight, isLarge ? inner : Vec2{});
    AddQuarter({1, -1}, _radii.bottomRight, isLarge ? inner : Vec2{});
    AddQuarter({-1, -1}, _radii.bottomLeft, isLarge ? inner : Vec2{});
  }

 private:
  // How far the middle of a corner's arc lies inside the sides, per unit of radius.
  static constexpr float kArcInset = 0.3f;
  // Half its shorter side, in pixels, below which an inside is not worth its own triangles.
  static constexpr float kSmallestInside = 24;

  // Upright sides are left hard, so that neighbouring rectangles meet without a seam.
  bool IsUpright() const {
    constexpr float kTolerance = 1e-7f;
    const auto& m = _list._localToClip.m;
    return std::abs(m[1]) + std::abs(m[4]) + std::abs(m[3]) + std::abs(m[7]) < kTolerance;
  }

  // A rule is a whole number of pixels thick, so that all rules look alike and none vanishes.
  float EvenedOut(float half) const {
    constexpr float kThickestRule = 4;
    const float pixels = 2 * half / _pixel;
    if (_shape.texture || pixels > kThickestRule) return half;
    return std::max(std::round(pixels), 1.0f) * _pixel / 2;
  }

  void AddInside(Vec2 half) {
    _slot = _list.Prepare(_shape.texture, false);
    for (const Vec2 sign : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
      AddVertex(sign * half, kNoEdge);
    }
    _list.ClosePolygon(4);
  }

  // The quarter on the side of `sign`, without the part within `inner` of the centre.
  void AddQuarter(Vec2 sign, float radius, Vec2 inner) {
    const auto add = [&](float x, float y) {
      AddVertex({sign.x * x, sign.y * y},
                {(x - _half.x + radius) / _edgeWidth, (y - _half.y + radius) / _edgeWidth,
                 radius / _edgeWidth, _shape.stroke > 0 ? _shape.stroke / _edgeWidth : kNoStroke});
    };
    const bool isHollow = inner.x > 0;
    add(_outer.x, _outer.y);
    add(0, _outer.y);
    if (isHollow) add(0, inner.y);
    add(inner.x, inner.y);
    if (isHollow) add(inner.x, 0);
    add(_outer.x, 0);
    _list.ClosePolygon(isHollow ? 6 : 4);
  }

  void AddVertex(Vec2 offset, const std::array<float, 4>& edge) {
    const Vec2 uv = _shape.uv.At({(1 + offset.x / _half.x) / 2, (1 + offset.y / _half.y) / 2});
    _list._vertices.push_back({_list.ToClip(Vec3::From(_centre + offset)),
                               {uv.x, uv.y},
                               _isFlat ? _flatColor : _list.Pack(ColorAt(offset)),
                               _slot,
                               edge});
  }

  Color ColorAt(Vec2 offset) const {
    const Gradient& paint = _shape.paint;
    return Lerp(paint.from, paint.to,
                std::clamp((1 + Dot(offset, paint.direction) / _reach) / 2, 0.0f, 1.0f));
  }

  DrawList& _list;
  const Shape& _shape;
  const CornerRadii _radii;
  const Vec2 _half;
  const Vec2 _centre;
  const float _pixel;
  const float _edgeWidth;
  const Vec2 _outer;
  // From the centre to the end of the gradient.
  const float _reach;
  const bool _isFlat;
  const std::array<std::uint8_t, 4> _flatColor;
  float _slot = -1;
};

void DrawList::AddShape(const Shape& shape) {
  if (shape.rect.IsEmpty() || std::max(shape.paint.from.a, shape.paint.to.a) * _opacity <= 0 ||
      !IsVisible(shape.rect.Grown(shape.softness))) {
    return;
  }
  if (const float pixelScale = PixelScale(); pixelScale > 0) {
    ShapeBuilder(*this, shape, pixelScale).Build();
  }
}

}  // namespace ostrel
