/*
 * Builds transforms from position, angles and scale, combines them, and reads the angles back.
 * EulerAngles relies on where Compose puts each sine and cosine, so the two must change together.
 */
#include "engine/core/math.h"

namespace ostrel {
namespace {

struct Turn {
  float sin;
  float cos;
};

// Quarter turns are exact, so that a turned plane stays a plane.
Turn TurnOf(float degrees) {
  if (degrees == 0) return {0, 1};
  if (degrees == 90) return {1, 0};
  if (degrees == -90 || degrees == 270) return {-1, 0};
  if (degrees == 180) return {0, -1};
  return {std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
}

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Vec3 rotation, Vec3 scale) {
  const auto [sx, cx] = TurnOf(rotation.x);
  const auto [sy, cy] = TurnOf(rotation.y);
  const auto [sz, cz] = TurnOf(rotation.z);
  // These are the columns, the images of the three axes. With a turn of 90 about y alone, sy is 1
  // and cy is 0, so x becomes (0, 0, -1).
  const Vec3 x = Vec3{cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz} * scale.x;
  const Vec3 y = Vec3{sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz} * scale.y;
  const Vec3 z = Vec3{sy * cx, -sx, cy * cx} * scale.z;
  return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z,
           1}};
}

Mat4 Mat4::operator*(const Mat4& other) const {
  Mat4 product;
  for (int column = 0; column < 4; ++column) {
    const float* factors = &other.m[column * 4];
    for (int row = 0; row < 4; ++row) {
      // Applies `other` first, then this matrix.
      product.m[column * 4 + row] = m[row] * factors[0] + m[4 + row] * factors[1] +
                                    m[8 + row] * factors[2] + m[12 + row] * factors[3];
    }
  }
  return product;
}

Mat4 Mat4::Transposed() const {
  Mat4 result;
  for (int i = 0; i < 16; ++i) result.m[i] = m[(i % 4) * 4 + i / 4];
  return result;
}

Vec3 Mat4::EulerAngles() const {
  // Compose leaves minus the sine of x in m[9]; rounding can push it past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[9], -1.0f, 1.0f);
  // Looking straight up or down, turns about y and z are one and the same.
  const bool isLocked = std::abs(sinX) > 0.99999f;
  // When locked, the cosine of x is nearly 0 and so are the usual entries, so y takes the whole
  // turn and z is 0.
  const Vec3 radians{std::asin(sinX), isLocked ? std::atan2(-m[2], m[0]) : std::atan2(m[8], m[10]),
                     isLocked ? 0 : std::atan2(m[1], m[5])};
  return radians / kRadiansPerDegree;
}

}  // namespace ostrel
