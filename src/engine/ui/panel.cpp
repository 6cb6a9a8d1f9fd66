/*
 * Draws a panel as up to three shapes, from back to front: the shadow, the fill and the border,
 * each laid over the one before. PushOutline uses the same rectangle and radii to cut the
 * children.
 */
#include "engine/ui/panel.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace ostrel {

void ParseValue(std::string_view text, Fill& value) {
  const auto words = SplitWords(text);
  if (words.empty() || words.size() > 2)
    throw std::invalid_argument("a fill is one or two colours");
  // A single word is both front and back, so it gives a gradient with equal ends, which is a flat
  // colour.
  value = {ParseValue<Color>(words.front()), ParseValue<Color>(words.back())};
}

OSTREL_REGISTER(Panel, _fill, _angle, _radius, _softness, _border, _borderColor, _shadow,
                _shadowColor, _shadowOffset, _shadowSpread);

void Panel::SetBorder(float width, Color color) {
  _border = width;
  _borderColor = color;
}

void Panel::SetShadow(float blur, Color color, Vec2 offset) {
  _shadow = blur;
  _shadowColor = color;
  _shadowOffset = offset;
}

void Panel::PushOutline(DrawList& list) const {
  // Growing by a negative border moves the cut to the border's inner edge, so that children do not
  // cover it.
  list.PushClip(GetNode().LocalRect().Grown(-_border), _radius.Grown(-_border));
}

void Panel::Build(DrawList& list, const Rect& rect) {
  if (rect.IsEmpty()) return;
  if (_shadow > 0 || _shadowSpread > 0 || _shadowOffset != Vec2{}) AddShadow(list, rect);
  AddFill(list, rect);
  if (_border > 0) {
    list.AddShape({.rect = rect,
                   .radii = _radius,
                   .paint = Gradient::Flat(Faded(_borderColor)),
                   .softness = _softness,
                   .stroke = _border});
  }
}

void Panel::AddShadow(DrawList& list, const Rect& rect) const {
  const Rect cast = Rect{rect.min + _shadowOffset, rect.max + _shadowOffset}.Grown(_shadowSpread);
  // The shadow's inside may be left out only where the fill surely covers it: opaque, sharp and
  // not additive, with a shadow that moves and spreads no further than its blur. A blur of 12 with
  // an offset of (0, -4) qualifies; an offset of (0, -15) does not.
  const bool isOpaque = std::min(_fill.from.a, _fill.to.a) * Alpha() * list.Opacity() >= 1 &&
                        _softness == 0 && !IsAdditive();
  list.AddShape({.rect = cast,
                 // Blurring rounds a corner off.
                 .radii = _radius.Grown(_shadowSpread + _shadow / 2),
                 .paint = Gradient::Flat(Faded(_shadowColor)),
                 .softness = _shadow,
                 .isInsideHidden = isOpaque && _shadowOffset.Length() + _shadowSpread <= _shadow});
}

void Panel::AddFill(DrawList& list, const Rect& rect) const {
  // Under an opaque border the fill stops short, or it would show in the border's smooth edge.
  const float inset = _borderColor.a >= 1 ? _border / 2 : 0;
  // Sine goes to x and cosine to y, so that 0 degrees gives (0, 1), which is up, and 90 gives (1,
  // 0), which is right.
  const float radians = _angle * kRadiansPerDegree;
  list.AddShape({.rect = rect.Grown(-inset),
                 .radii = _radius.Grown(-inset),
                 .paint = {_fill.from * GetColor(),
                           _fill.to * GetColor(),
                           {std::sin(radians), std::cos(radians)}},
                 .softness = _softness});
}

}  // namespace ostrel
