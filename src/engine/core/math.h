// Vectors, colours, rectangles and matrices. Space has x to the right, y up and z away.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ostrel {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vec3 All(float value) { return {value, value, value}; }
  static constexpr Vec3 From(Vec2 plane, float z = 0) { return {plane.x, plane.y, z}; }

  bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }

  constexpr Vec2 Xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

constexpr float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Channels from 0 to 1, with straight alpha. The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Color::Rgb(0xFF259B)
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Distances inward from the four edges of a rectangle.
struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  bool operator==(const Insets&) const = default;
  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  bool operator==(const Rect&) const = default;
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at `fraction` of the way from the lower left corner to the upper right one.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Inset(const Insets& by) const {
    return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
  }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  // Anticlockwise from the lower left.
  constexpr std::array<Vec2, 4> Corners() const {
    return {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
  }
};

// Column-major, as OpenGL takes it: element (row, column) is m[column * 4 + row].
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Scales, turns about z, then x, then y (in degrees), and moves.
  static Mat4 Compose(Vec3 position, Vec3 rotation, Vec3 scale);

  bool operator==(const Mat4&) const = default;
  Mat4 operator*(const Mat4& other) const;

  Vec3 TransformDirection(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  // Leaves perspective out.
  Vec3 TransformPoint(Vec3 point) const { return TransformDirection(point) + Translation(); }
  Vec3 Translation() const { return {m[12], m[13], m[14]}; }

  // For a pure rotation, this is its inverse.
  Mat4 Transposed() const;
  // The angles from which Compose makes this pure rotation.
  Vec3 EulerAngles() const;
};

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Not clamped: `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace ostrel
