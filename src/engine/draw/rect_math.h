#pragma once

#include <array>

#include "engine/core/math.h"

namespace qf::inline engine {

/// Axis by axis.
constexpr Vec2 Quotient(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

/// True for a rectangle that is inside out or not a number, too.
constexpr bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

constexpr Rect Inflated(const Rect& rect, Vec2 by) { return {rect.min - by, rect.max + by}; }

/// Anticlockwise from the lower left.
constexpr std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// The smallest rectangle that holds both.
constexpr Rect Enclosing(const Rect& rect, Vec2 point) {
  return {{std::min(rect.min.x, point.x), std::min(rect.min.y, point.y)},
          {std::max(rect.max.x, point.x), std::max(rect.max.y, point.y)}};
}

constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The upright box around a rectangle after a transform.
inline Rect TransformedBounds(const Affine& transform, const Rect& rect) {
  const Vec2 centre = transform.Point(rect.Center());
  const Vec2 across = transform.xAxis * (rect.Size().x / 2);
  const Vec2 up = transform.yAxis * (rect.Size().y / 2);
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {centre - reach, centre + reach};
}

}  // namespace qf::inline engine
