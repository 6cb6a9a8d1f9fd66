/*
 * Places boxes in the world, meets them with rays, and maps world points back onto local planes.
 * Intersect works from a box's axes, as Box::Placed gives them, and leans on Normalized returning
 * an exact zero to spot a flat side.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

Box Box::Placed(const Mat4& localToWorld, Vec3 localCentre, Vec3 localSize) {
  return {localToWorld.TransformPoint(localCentre),
          {localToWorld.TransformDirection({localSize.x / 2, 0, 0}),
           localToWorld.TransformDirection({0, localSize.y / 2, 0}),
           localToWorld.TransformDirection({0, 0, localSize.z / 2})}};
}

std::optional<float> Intersect(const Ray& ray, const Box& box) {
  // Boxes that tile a surface overlap by this much, so that rounding opens no gap between them.
  constexpr float kSlack = 1e-4f;

  // A flat box cannot be inverted, so its faces are found from its axes.
  std::array<Vec3, 3> ways;
  std::ranges::transform(box.halfAxes, ways.begin(), Normalized);
  for (int i = 0; i < 3; ++i) {
    // The missing axis of a flat box is the normal of the other two. With two missing, the product
    // is zero and there is no hit.
    if (ways[i] == Vec3{}) ways[i] = Normalized(Cross(ways[(i + 1) % 3], ways[(i + 2) % 3]));
    if (ways[i] == Vec3{}) return std::nullopt;
  }

  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const Vec3 normal = Normalized(Cross(ways[(i + 1) % 3], ways[(i + 2) % 3]));
    const float reach = std::abs(Dot(box.halfAxes[i], normal)) + kSlack;
    const float offset = Dot(box.centre - ray.origin, normal);
    const float speed = Dot(ray.direction, normal);
    // A parallel ray never crosses these two faces, so it misses or they set no limit.
    if (speed == 0) {
      if (std::abs(offset) > reach) return std::nullopt;
      continue;
    }
    // With offset 5, reach 1 and speed 1 the ray is between the faces from 4 to 6. `enter` starts
    // at 0, so a box behind the origin leaves before it enters.
    enter = std::max(enter, offset / speed - reach / std::abs(speed));
    leave = std::min(leave, offset / speed + reach / std::abs(speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<Vec2> LocalPointUnder(const Mat4& localToWorld, Vec2 worldPoint) {
  const auto& m = localToWorld.m;
  const float determinant = m[0] * m[5] - m[4] * m[1];
  // Also turns away infinite, NaN and subnormal determinants, by which the division would be
  // useless.
  if (!std::isnormal(determinant)) return std::nullopt;
  const Vec2 offset = worldPoint - localToWorld.Translation().Xy();
  return Vec2{offset.x * m[5] - offset.y * m[4], offset.y * m[0] - offset.x * m[1]} / determinant;
}

Vec3 Normalized(Vec3 vector) {
  const float length = vector.Length();
  return length > 0 ? vector / length : Vec3{};
}

}  // namespace ostrel
