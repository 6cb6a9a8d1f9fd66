// Rays, and where they meet things.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace ostrel {

struct Ray {
  Vec3 origin;
  // Of length 1.
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Where a camera stands and how it is turned. The default is a canvas's.
struct Viewpoint {
  Vec3 position;
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  bool isPerspective = false;

  Vec3 LineOfSight(Vec3 point) const { return isPerspective ? point - position : forward; }
};

// A box around `centre`, given by the three vectors from there to the middles of its faces. One of
// them may be zero, which makes it a flat quad.
struct Box {
  Vec3 centre;
  std::array<Vec3, 3> halfAxes;

  static Box Placed(const Mat4& localToWorld, Vec3 localCentre, Vec3 localSize);
};

// How far along the ray it enters the box; 0 when it starts inside.
std::optional<float> Intersect(const Ray& ray, const Box& box);

// The point of the local plane z = 0 that lies over or under `worldPoint`, looking along z.
// Nothing when the plane is seen edge on or has been scaled to nothing.
std::optional<Vec2> LocalPointUnder(const Mat4& localToWorld, Vec2 worldPoint);

// The box around the places that `map` takes the corners of `rect` to.
template <class Map>
Rect BoundsOf(const Rect& rect, Map map) {
  const auto [a, b, c, d] = rect.Corners();
  const Vec2 first = map(a);
  Rect bounds{first, first};
  for (const Vec2 point : {map(b), map(c), map(d)}) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

// Zero stays zero.
Vec3 Normalized(Vec3 vector);

}  // namespace ostrel
