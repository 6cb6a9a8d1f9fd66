// Shows a sprite in a world, in the plane z = 0 of its node. Without a sprite it draws nothing.
#pragma once

#include <optional>

#include "engine/render/material_drawable.h"

namespace ostrel {

class SpriteRenderer : public MaterialDrawable {
  OSTREL_COMPONENT(SpriteRenderer, MaterialDrawable)

 public:
  // In world units. Unset, the sprite has its own size. A sprite with borders is sliced to fit.
  void SetExtent(std::optional<Vec2> extent) { _extent = extent; }
  void SetFlipX(bool isFlipped) { _flipX = isFlipped; }

  void Draw(DrawList& list) override;

 private:
  std::optional<Vec2> _extent;
  bool _flipX = false;
};

}  // namespace ostrel
