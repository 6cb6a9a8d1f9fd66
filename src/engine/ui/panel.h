// A rounded rectangle with a gradient, a border and a soft shadow, sharp at any size.
//
//   <panel fill="#FF259B #FF7AC0" angle="90" radius="16" shadow="12" shadow-offset="0 -4"/>
//
// The graphic's colour tints the fill, and its alpha fades the whole panel.
#pragma once

#include "engine/render/corner_radii.h"
#include "engine/ui/graphic.h"

namespace ostrel {

// One colour, or the two ends of a gradient.
struct Fill {
  Color from;
  Color to;
};

void ParseValue(std::string_view text, Fill& value);

class Panel : public Graphic {
  OSTREL_COMPONENT(Panel, Graphic)

 public:
  void SetFill(Color color) { _fill = {color, color}; }
  void SetFill(Color from, Color to) { _fill = {from, to}; }
  const Fill& GetFill() const { return _fill; }
  // Where the gradient runs to, in degrees: 0 is up, 90 right, 180 down.
  void SetAngle(float degrees) { _angle = degrees; }
  void SetRadius(CornerRadii radius) { _radius = radius; }
  void SetBorder(float width, Color color);
  // A bright shadow without an offset is a glow.
  void SetShadow(float blur, Color color, Vec2 offset = {});
  // Fades the fill's own edge over this distance to either side, for spots of light.
  void SetSoftness(float softness) { _softness = softness; }

  void PushOutline(DrawList& list) const override;

 protected:
  void Build(DrawList& list, const Rect& rect) override;

 private:
  void AddShadow(DrawList& list, const Rect& rect) const;
  void AddFill(DrawList& list, const Rect& rect) const;
  Color Faded(Color color) const { return color.WithAlpha(color.a * Alpha()); }

  Fill _fill;
  float _angle = 180;
  CornerRadii _radius;
  float _softness = 0;
  float _border = 0;
  Color _borderColor;
  float _shadow = 0;
  Color _shadowColor{0, 0, 0, 0.2f};
  Vec2 _shadowOffset;
  float _shadowSpread = 0;
};

}  // namespace ostrel
