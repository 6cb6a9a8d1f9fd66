/*
 * Joins each two neighbouring points by a four-cornered piece, whose first two corners are the
 * last two of the piece before, so no gap opens at a bend.
 */
#include "engine/render/ribbon.h"

#include <algorithm>
#include <array>

#include "engine/render/draw_list.h"

namespace ostrel {
namespace {

Vec3 AcrossAt(const Ribbon& ribbon, std::size_t index, const Viewpoint& eye) {
  if (ribbon.across != Vec3{}) return Normalized(ribbon.across);
  const auto points = ribbon.points;
  const Vec3 point = points[index];
  // The clamped indices make one difference zero at either end. Between the ends, unit vectors let
  // both segments count alike, whatever their lengths.
  const Vec3 along = Normalized(point - points[std::max<std::size_t>(index, 1) - 1]) +
                     Normalized(points[std::min(index + 1, points.size() - 1)] - point);
  return Normalized(Cross(along, eye.LineOfSight(point)));
}

}  // namespace

void AddRibbon(DrawList& list, const Ribbon& ribbon) {
  const auto points = ribbon.points;
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
  // Fewer than two points, or points that all coincide, give no length to divide by.
  if (!(length > 0)) return;

  // The left and right of the last point, then the right and left of this one.
  std::array<MeshPoint, 4> piece;
  float travelled = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) travelled += (points[i] - points[i - 1]).Length();
    // Points at 0, 1 and 4 along a line give 0, 0.25 and 1.
    const float t = travelled / length;
    const Vec3 half =
        AcrossAt(ribbon, i, list.Eye()) * Lerp(ribbon.startWidth, ribbon.endWidth, t) / 2;
    const Color color = Lerp(ribbon.startColor, ribbon.endColor, t);
    piece = {piece[3], piece[2], MeshPoint{points[i] + half, ribbon.uv.At({1, t}), color},
             MeshPoint{points[i] - half, ribbon.uv.At({0, t}), color}};
    if (i > 0) list.AddPolygon(piece, ribbon.texture);
  }
}

}  // namespace ostrel
