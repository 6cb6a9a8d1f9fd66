// A strip through points in the world, for bands and for the trails of particles.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace ostrel {

class DrawList;
class Texture;

// The picture's width lies across the ribbon, and its bottom at the first point.
struct Ribbon {
  std::span<const Vec3> points;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;
  // The direction of the width. When zero, the ribbon turns its face to the camera.
  Vec3 across;
  const Texture* texture = nullptr;
  Rect uv;
};

// The list's transform must be the identity.
void AddRibbon(DrawList& list, const Ribbon& ribbon);

}  // namespace ostrel
