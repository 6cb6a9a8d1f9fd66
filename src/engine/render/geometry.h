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

// Zero stays zero.
Vec3 Normalized(Vec3 vector);

}  // namespace ostrel
