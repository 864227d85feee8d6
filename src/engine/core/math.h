/*
 * Plain value types and formulas for flat geometry and colour, with y up and angles given in
 * degrees. Lengths and directions build on `Dot`, and `Affine` makes its inverse and its products
 * from `Vector` and `Point`. Functions that need a square root, a sine or a cosine are not
 * constexpr. Nothing here holds shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qf::inline engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that overshooting eases overshoot.
template <class T>
constexpr T Lerp(T from, T to, float share) {
  // A share of 1.5 between 10 and 20 gives 25.
  return from + (to - from) * share;
}

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero, so they give 0. Descending ends work too: from 10 to 0, the
  // value 2.5 gives 0.75.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
  friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies anticlockwise of `a`, negative when clockwise, 0 when they are parallel
// or one is zero.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
// A zero vector has no direction and comes back unchanged, which avoids dividing by its length of
// 0.
inline Vec2 Normalized(Vec2 v) { return v == Vec2{} ? v : v / Length(v); }

/// Turned anticlockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
  // With y up, (1, 0) turned by 90 degrees comes out at about (0, 1).
  const float sine = std::sin(ToRadians(degrees));
  const float cosine = std::cos(ToRadians(degrees));
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// Stored records keep a third coordinate; the scene itself is flat.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec2 XY() const { return {x, y}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

/// An upright rectangle, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  // Edges count as inside here, whereas in `Overlaps` two rectangles that merely share an edge do
  // not overlap.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads 0xRRGGBB and ignores any higher bits: 0xff8000 gives red 1, green 128 / 255, about 0.5,
  // and blue 0.
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  // These work on alpha like any other channel and do not clamp, so a sum or difference may leave
  // the range from 0 to 1.
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
};

/// A 2D affine map, as the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Leaves out the origin, so it suits directions and offsets, which a shift must not change;
  // places go through `Point`.
  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

  /// A map that was scaled to nothing has no inverse; it answers with one that sends every point to the origin.
  constexpr Affine Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    // The axes of the inverse matrix, with the origin still zero so that `Vector` can be used to
    // work it out.
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse has to bring the old origin back to zero. With axes scaled by 2 and the origin
    // at (10, 0), the new axes are scaled by 0.5 and the new origin is (-5, 0), so (14, 0) goes
    // back to (2, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  // The inner map is applied first, so the order matters: `(a * b).Point(p)` equals
  // `a.Point(b.Point(p))`, up to rounding.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace qf::inline engine
